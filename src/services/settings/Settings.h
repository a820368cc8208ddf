#pragma once

#include <filesystem>
#include <string>

namespace tessaroon {

/// The identifiers and rewards of the game's account with the advert networks.
struct AdvertSettings {
    std::string appId = "app7e55a2007c0ffee001";
    std::string interstitialZone = "vz7e55a2007c0ffee001";
    std::string storyZone = "vz7e55a2007c0ffee002";
    std::string reviveZone = "vz7e55a2007c0ffee003";
    std::string goldZone = "vz7e55a2007c0ffee004";
    std::string diamondZone = "vz7e55a2007c0ffee005";
    std::string potionZone = "vz7e55a2007c0ffee006";
    int goldReward = 25;
    int diamondReward = 10;
    int potionReward = 1;
    bool failRequests = false;
};

/// What the settings file beside the save holds. Each setting is explained in that file.
struct Settings {
    std::filesystem::path file;
    bool stored = false;  ///< The file exists.

    std::string password;
    std::string salt;
    std::string probeAddress;
    std::string remoteSettingsAddress;
    int vursion = 1;
    AdvertSettings adverts;
    std::string storePage;     ///< Of this game.
    std::string grxStorePage;  ///< Of the two other games that the main menu links to.
    std::string flsStorePage;

    /// Reads the file, or makes the defaults with a new password and salt if there is none.
    /// Throws a SaveError that reads "file:line: message" if a setting is malformed, and one that
    /// names the file if it cannot be read at all.
    static Settings load(const std::filesystem::path& file);

    /// The text of a file with these settings and their explanations.
    std::string toText() const;
};

}  // namespace tessaroon
