#include "net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace tessaroon {

namespace {

constexpr long maxRedirects = 5;

struct Download {
    std::string body;
    std::size_t limit;

    bool full() const { return body.size() >= limit; }
};

/// Taking nothing is how a transfer is ended early.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    download.body.append(bytes, std::min(count, download.limit - download.body.size()));
    return download.full() ? 0 : count;
}

}  // namespace

HttpResponse httpGet(const std::string& address, const HttpLimits& limits) {
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = request.get();
    if (!curl) return {};

    Download download{.limit = limits.bodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Or it waits for a name look-up that hangs.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    if (curl_easy_perform(curl) != CURLE_OK && !download.full()) return {};

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(download.body)};
}

}  // namespace tessaroon
