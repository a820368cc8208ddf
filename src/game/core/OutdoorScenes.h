#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace tessaroon {

/// One of the five scenes of the story world.
struct OutdoorScene {
    int number;
    std::string_view name;
    Vec3 spawn;  ///< Where a player without a saved position begins.

    bool isFirst() const { return number == 1; }

    /// The saved key that holds `stem` for this scene: "Spot", "Spot2", ...
    std::string key(std::string_view stem) const;
};

std::span<const OutdoorScene> outdoorScenes();
/// Null for any other scene.
const OutdoorScene* outdoorScene(std::string_view name);
const OutdoorScene* outdoorScene(int number);

}  // namespace tessaroon
