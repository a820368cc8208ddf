#pragma once

#include <array>
#include <string_view>

#include "core/Audio_Story.h"

namespace tessaroon {

enum class Town {
    None,
    Quenby,
    Marrowick,
    Route1,
    Route2,
    Route3,
    Center,
    Mart,
    MarrowickForest,
    BeforeBrumholt,
    BrumholtCity,
    NetherLution,
    TamskGym,
    Cave,
    Route4,
    Ossary,
    NerelleGym,
    Route5,
    Route6,
    Route7,
    VandrelTower,
    GhostCity,
    Route8,
    Route9,
    OloptonCity,
    GrassGym
};

constexpr auto namesOf(Town /*tag*/) {
    return std::array{"None",           "Quenby",       "Marrowick",
                      "Route1",         "Route2",       "Route3",
                      "Center",         "Mart",         "MarrowickForest",
                      "BeforeBrumholt", "BrumholtCity", "NetherLution",
                      "TamskGym",       "Cave",         "Route4",
                      "Ossary",         "NerelleGym",   "Route5",
                      "Route6",         "Route7",       "VandrelTower",
                      "GhostCity",      "Route8",       "Route9",
                      "OloptonCity",    "GrassGym"};
}

/// A named part of the story world.
struct StoryArea {
    Town town;
    std::string_view place;  ///< How the saved key "Place" names it.
    std::string_view title;  ///< Announced on entering; empty for an area entered quietly.
    SoundClip Audio_Story::*music;
};

/// Null for Town::None and for an unknown place.
const StoryArea* findArea(Town town);
const StoryArea* findArea(std::string_view place);

}  // namespace tessaroon
