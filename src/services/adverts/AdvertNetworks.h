#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessaroon {

/// Which of the network's own pop-ups go with a video.
struct PopUps {
    bool before = false;  ///< Asks whether the player wants to watch.
    bool after = false;   ///< Tells what was earned.
};

/// A full-screen video that the network has loaded.
struct Advert {
    std::string zone;
    PopUps popUps;
};

struct AdvertReward {
    std::string zone;
    bool success = false;
    std::string name;
    int amount = 0;
};

/// The network that serves videos by zone and reports rewards.
class VideoNetwork {
public:
    enum class Orientation { Default, All };

    struct Options {
        Orientation orientation = Orientation::Default;
        std::string consentString;
    };

    /// Each is called on the main thread, never from inside a request, and may be left empty.
    struct Notifications {
        std::function<void(const Advert&)> loaded;
        std::function<void()> requestFailed;
        std::function<void(const std::string& zone)> requestFailedInZone;
        std::function<void(const Advert&)> opened;
        std::function<void(const Advert&)> closed;
        std::function<void(const Advert&)> expiring;
        std::function<void(const Advert&, const std::string& product, int engagement)>
            purchaseOffer;
        std::function<void(const std::string& type, const std::string& message)> customMessage;
        std::function<void(const AdvertReward&)> rewardGranted;
    };

    virtual ~VideoNetwork() = default;

    virtual void configure(const std::string& appId, const Options& options,
                           const std::vector<std::string>& zones) = 0;
    virtual void setOptions(const Options& options) = 0;
    virtual void listen(Notifications notifications) = 0;
    virtual void request(const std::string& zone, PopUps popUps) = 0;
    virtual void show(const Advert& advert) = 0;
};

/// The network that shows the splash at the start, and fills in when there is no video.
class SplashNetwork {
public:
    struct Consent {
        std::string type;
        bool granted = false;
        std::int64_t time = 0;  ///< Milliseconds since 1970, UTC.
    };

    virtual ~SplashNetwork() = default;

    virtual void showSplash() = 0;
    virtual void showDefaultInterstitial() = 0;
    virtual void recordConsent(const Consent& consent) = 0;
};

}  // namespace tessaroon
