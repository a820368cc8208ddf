/*
 * Reads the advert zones from the settings at each call and keeps no copy. Requests pass these
 * strings to the network, and the callbacks compare them with an advert's zone to tell what it was
 * for.
 */
#pragma once

#include <string>

#include "Services.h"
#include "core/Platform.h"

namespace tessaroon {

/// The zones of the video advert network, as the settings give them.
struct Constants {
    static const std::string& InterstitialZoneID() { return account().interstitialZone; }
    static const std::string& InterstitialStory() { return account().storyZone; }
    static const std::string& InterstitialRevive() { return account().reviveZone; }
    static const std::string& DIAMONDV4VCID() { return account().diamondZone; }
    static const std::string& GOLDV4VCID() { return account().goldZone; }
    static const std::string& Potion() { return account().potionZone; }

private:
    static const AdvertSettings& account() { return services().settings.adverts; }
};

}  // namespace tessaroon
