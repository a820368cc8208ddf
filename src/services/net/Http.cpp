#include "net/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <memory>

namespace tessaroon {

namespace {

constexpr long maxRedirects = 5;

/// libcurl, loaded at the first download instead of with the program: with the many libraries
/// that it loads in its turn, it would add two fifths to the time that every start spends loading
/// libraries.
class Curl {
    // It stays loaded until the program ends.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);

public:
    static const Curl& loaded() {
        static const Curl curl;
        return curl;
    }

    bool found() const { return init && cleanup && setopt && perform && getinfo; }

    decltype(&curl_easy_init) init = find<decltype(init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) cleanup = find<decltype(cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) setopt = find<decltype(setopt)>("curl_easy_setopt");
    decltype(&curl_easy_perform) perform = find<decltype(perform)>("curl_easy_perform");
    decltype(&curl_easy_getinfo) getinfo = find<decltype(getinfo)>("curl_easy_getinfo");

private:
    Curl() = default;

    template <class Function>
    Function find(const char* name) const {
        return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    }
};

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
    const Curl& lib = Curl::loaded();
    if (!lib.found()) return {};
    const std::unique_ptr<CURL, void (*)(CURL*)> request(lib.init(), lib.cleanup);
    CURL* curl = request.get();
    if (!curl) return {};

    Download download{.limit = limits.bodyBytes};
    lib.setopt(curl, CURLOPT_URL, address.c_str());
    lib.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    lib.setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    lib.setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Or it waits for a name look-up that hangs.
    lib.setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    lib.setopt(curl, CURLOPT_WRITEDATA, &download);
    if (lib.perform(curl) != CURLE_OK && !download.full()) return {};

    long status = 0;
    lib.getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(download.body)};
}

}  // namespace tessaroon
