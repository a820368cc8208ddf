#pragma once

namespace tessaroon {

/// The game's one way to the two advert networks. A request returns at once; the advert shows when
/// the network has loaded it, and the splash network fills in when there is none.
struct Ads {
    /// The plain key of the consent answer: "1", "0", or absent until there is one.
    static constexpr const char* consentKey = "gdpr";

    /// Sets up the networks and shows the splash.
    static void Config();

    static void YesGDPR();
    static void NoGDPR();

    // Rewarded videos, which pay into the wallet.
    static void Gold();
    static void Diamonds();
    static void Potion();

    static void Interstitial();
    static void Interstitial_Story();
    /// Ends in a call by name on the object with the Tutorial component, if there is one:
    /// "Continue" when the video closes, watched or not, and "Failed" when there is no video.
    static void Revive();

    static void FallbackAd_();
};

}  // namespace tessaroon
