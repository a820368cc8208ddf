/*
 * Fetches a JSON object of numbers and keeps it as a map of integers that getInt reads. The map
 * starts empty, so every key reads as 0 until an update succeeds. A successful update replaces the
 * whole map, so a key that the new object lacks is gone.
 */
#include "net/RemoteSettings.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "net/Http.h"

namespace tessaroon {

namespace {

std::optional<RemoteSettings::Values> parse(const HttpResponse& response) {
    using Limits = std::numeric_limits<int>;
    if (response.status != HttpResponse::ok) return std::nullopt;
    const auto object = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse becomes a discarded value, which is not an object either.
    if (!object.is_object()) return std::nullopt;

    RemoteSettings::Values values;
    for (const auto& item : object.items()) {
        if (!item.value().is_number()) continue;
        // Clamped first, since converting a double outside the range of int is undefined: 3e9
        // becomes 2147483647, and 2.9 becomes 2.
        values[item.key()] = static_cast<int>(
            std::clamp<double>(item.value().get<double>(), Limits::min(), Limits::max()));
    }
    return values;
}

}  // namespace

RemoteSettings::RemoteSettings(std::string serverAddress, Values builtInValues)
    : address(std::move(serverAddress)), builtIn(std::move(builtInValues)) {}

void RemoteSettings::update(const Completed& completed) {
    const HttpResponse response =
        address.empty() ? HttpResponse{HttpResponse::ok} : httpGet(address);
    const std::optional<Values> fetched = address.empty() ? builtIn : parse(response);
    const bool changed = fetched && *fetched != values;
    if (changed) values = *fetched;
    completed(fetched.has_value(), changed, response.status);
}

int RemoteSettings::getInt(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

}  // namespace tessaroon
