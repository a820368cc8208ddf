#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tessaroon {

struct HttpResponse {
    static constexpr int ok = 200;

    int status = 0;  ///< 0 if no answer came in time.
    std::string body;
};

struct HttpLimits {
    std::size_t bodyBytes = std::size_t{1} << 20U;  ///< The rest of the body is not waited for.
    std::chrono::milliseconds time = std::chrono::seconds(5);
};

inline bool isWebAddress(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

/// Sends a GET request and waits for the answer.
HttpResponse httpGet(const std::string& address, const HttpLimits& limits = {});

}  // namespace tessaroon
