/*
 * Asks for one small page and gives the answer a fixed length, so that an online result is never
 * the empty string that means offline.
 */
#include "net/Probe.h"

namespace tessaroon {

std::string probe(const std::string& address, std::chrono::milliseconds patience) {
    constexpr std::size_t sampleLength = 80;
    constexpr int lastOnlineStatus = 298;

    HttpResponse response{HttpResponse::ok};
    if (!address.empty()) response = httpGet(address, {sampleLength, patience});
    if (response.status < HttpResponse::ok || response.status > lastOnlineStatus) return "";
    response.body.resize(sampleLength, '\0');
    return response.body;
}

}  // namespace tessaroon
