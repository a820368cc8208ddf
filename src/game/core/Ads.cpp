/*
 * Passes the game's advert requests to two networks and turns their callbacks into wallet payments
 * or messages to the scene. Each function of Ads goes through networks(), and the first use
 * configures the video network, sets the callbacks and spawns the advert screen. A request carries
 * a zone, and the zone that comes back with the advert or reward decides what is paid and whether
 * a revive is reported.
 */
#include "core/Ads.h"

#include <chrono>

#include "core/Constants.h"
#include "core/IAP.h"
#include "core/Prefs.h"
#include "scene/Scene.h"

namespace tessaroon {

namespace {

// Gold and diamonds are funds of the wallet, while potions are an item counter, hence the
// different call. A reward from another zone pays nothing.
void pay(const AdvertReward& reward) {
    if (!reward.success) return;
    if (reward.zone == Constants::DIAMONDV4VCID()) IAP::Add("diamonds", reward.amount);
    if (reward.zone == Constants::GOLDV4VCID()) IAP::Add("gold", reward.amount);
    if (reward.zone == Constants::Potion()) IAP::AddPlayerData("potion", reward.amount);
}

// Closed and failed adverts of other zones arrive here too and are dropped. The first active
// object with the component gets the message, and the search ends there.
void reportRevive(const std::string& zone, std::string_view outcome) {
    if (zone != Constants::InterstitialRevive()) return;
    for (Object* object : Context::current().scene().objects()) {
        if (!object->active() || !object->component("Tutorial")) continue;
        object->send(outcome);
        return;
    }
}

/// The two networks, configured and listened to from their first use to the end of the run.
class Networks {
public:
    // One service plays both parts; the two references only narrow it to one interface each.
    VideoNetwork& video = services().adverts;
    SplashNetwork& splash = services().adverts;
    std::optional<Advert> Ad;  ///< The one loaded last, until it expires.

    explicit Networks(Context& context) {
        video.configure(services().settings.adverts.appId, options,
                        {Constants::InterstitialZoneID(), Constants::InterstitialRevive(),
                         Constants::InterstitialStory(), Constants::GOLDV4VCID(),
                         Constants::DIAMONDV4VCID(), Constants::Potion()});
        // The advert is copied into `Ad` and shown from there, so it outlives the callback's
        // argument. Two of the callbacks capture `this`, so this object must stay in place while
        // the network can call them.
        video.listen({
            .loaded = [this](const Advert& advert) { video.show(Ad.emplace(advert)); },
            .requestFailed = Ads::FallbackAd_,
            .requestFailedInZone = [](const std::string& zone) { reportRevive(zone, "Failed"); },
            .closed = [](const Advert& advert) { reportRevive(advert.zone, "Continue"); },
            .expiring = [this](const Advert& /*advert*/) { Ad.reset(); },
            .rewardGranted = pay,
        });
        // An answer from an earlier run is passed on again; without one, neither network is told
        // anything.
        if (PlainPrefs::has(Ads::consentKey)) passOnConsent();
        context.scene().spawn(Prefab{"AdvertScreen"});
    }

    void answerConsent(const char* answer) {
        // Stored first, because passOnConsent reads the answer back from the preferences.
        PlainPrefs::setString(Ads::consentKey, answer);
        passOnConsent();
    }

private:
    void passOnConsent() {
        using namespace std::chrono;
        // A stored value other than "1" counts as a refusal.
        const bool granted = PlainPrefs::getString(Ads::consentKey) == "1";
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
        splash.recordConsent({"pas", granted, now.count()});
        options.consentString = std::string(granted ? "1" : "0");
        // The options are kept as a member, so the orientation goes along with the new consent
        // string.
        video.setOptions(options);
    }

    VideoNetwork::Options options{VideoNetwork::Orientation::All};
};

Networks& networks() {
    return Context::current().service<Networks>();
}

}  // namespace

void Ads::Config() {
    networks().splash.showSplash();
}

void Ads::YesGDPR() {
    networks().answerConsent("1");
}

void Ads::NoGDPR() {
    networks().answerConsent("0");
}

void Ads::Gold() {
    networks().video.request(Constants::GOLDV4VCID(), {.after = true});
}

void Ads::Diamonds() {
    networks().video.request(Constants::DIAMONDV4VCID(), {.after = true});
}

void Ads::Potion() {
    networks().video.request(Constants::Potion(), {.before = true, .after = true});
}

void Ads::Interstitial() {
    networks().video.request(Constants::InterstitialZoneID(), {});
}

void Ads::Interstitial_Story() {
    networks().video.request(Constants::InterstitialStory(), {});
}

void Ads::Revive() {
    networks().video.request(Constants::InterstitialRevive(), {});
}

// Also handed to the video network as its requestFailed callback, so its signature has to fit
// that.
void Ads::FallbackAd_() {
    networks().splash.showDefaultInterstitial();
}

}  // namespace tessaroon
