#pragma once

#include <string>
#include <vector>

namespace tessaroon {

/// Opens web addresses in the device's browser.
class Browser {
public:
    /// Unless `launch` is set, addresses are only recorded.
    explicit Browser(bool launch) : launches(launch) {}

    /// False if this is no web address or no browser could be started.
    bool open(const std::string& address);

    const std::vector<std::string>& opened() const { return history; }

private:
    bool launches;
    std::vector<std::string> history;
};

}  // namespace tessaroon
