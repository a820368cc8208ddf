#pragma once

#include <functional>
#include <map>
#include <string>

namespace tessaroon {

/// Integer settings that a server can change without a new release.
class RemoteSettings {
public:
    using Values = std::map<std::string, int>;
    using Completed =
        std::function<void(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse)>;

    /// With an empty address, an update answers with the built-in values.
    RemoteSettings(std::string serverAddress, Values builtInValues);

    /// Fetches the settings and reports the outcome before it returns. After a failure the old
    /// values stay.
    void update(const Completed& completed);

    /// 0 if there is no such setting.
    int getInt(const std::string& key) const;

private:
    std::string address;
    Values builtIn;
    Values values;
};

}  // namespace tessaroon
