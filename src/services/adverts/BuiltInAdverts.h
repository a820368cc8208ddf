#pragma once

#include <deque>
#include <optional>

#include "adverts/AdvertNetworks.h"

namespace tessaroon {

struct AdvertSettings;

/// Both advert networks, with no account and no connection: their only advert is for Tessaroon.
/// It decides which page is up; whoever draws the pages hands it the time and the player's taps.
class BuiltInAdverts : public VideoNetwork, public SplashNetwork {
public:
    enum class Page { None, Splash, Offer, Card, Receipt };

    explicit BuiltInAdverts(const AdvertSettings& account) : settings(account) {}

    void configure(const std::string& appId, const Options& options,
                   const std::vector<std::string>& zones) override;
    void setOptions(const Options& options) override { videoOptions = options; }
    void listen(Notifications notifications) override { notify = std::move(notifications); }
    void request(const std::string& zone, PopUps popUps) override;
    /// An advert shown while another is up follows it.
    void show(const Advert& advert) override;

    void showSplash() override;
    void showDefaultInterstitial() override;
    void recordConsent(const Consent& consent) override { lastConsent = consent; }

    /// Answers the waiting requests and lets unscaled time pass.
    void update(float seconds);
    /// Takes up the offer on the pop-up before a video.
    void accept();
    /// Leaves the page that is up. A card left before its countdown ends pays nothing.
    void close();

    Page page() const { return showings.empty() ? Page::None : showings.front().page; }
    float secondsLeft() const;
    /// Of the countdown, from 0 to 1.
    float progress() const;
    /// What the advert that is up pays; a success once it has been watched to the end.
    std::optional<AdvertReward> reward() const;

    const Options& options() const { return videoOptions; }
    const std::optional<Consent>& consent() const { return lastConsent; }

private:
    struct Showing {
        Page page;
        float length;
        std::optional<Advert> video;  ///< Empty for the splash network's, which report nothing.
        std::optional<AdvertReward> reward;
        float watched = 0;
    };

    void answer(const Advert& wanted);
    void play(Showing& showing, float seconds);
    void finish();
    std::optional<AdvertReward> rewardIn(const std::string& zone) const;

    const AdvertSettings& settings;
    std::vector<std::string> servedZones;
    Options videoOptions;
    std::optional<Consent> lastConsent;
    Notifications notify;
    std::vector<Advert> requests;
    std::deque<Showing> showings;  ///< The first is up.
};

}  // namespace tessaroon
