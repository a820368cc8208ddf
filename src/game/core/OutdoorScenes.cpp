/*
 * Holds the fixed table of story scenes and finds entries in it by name or by number. The returned
 * pointers and the span refer to the table itself, so they stay valid while the program runs and
 * must not be freed.
 */
#include "core/OutdoorScenes.h"

#include <algorithm>
#include <array>

#include "base/Ranges.h"

namespace tessaroon {
namespace {

const std::array<OutdoorScene, 5> scenes{{
    {1, "Outside", {-7, 5, -5}},
    {2, "Outside2", {310, 13, 870}},
    {3, "Outside3", {0, 0, 0}},
    {4, "Outside4", {0, 0, 0}},
    {5, "Outside5", {0, 0, 0}},
}};

}  // namespace

std::string OutdoorScene::key(std::string_view stem) const {
    // Scene 1 uses the bare stem, and the others append their number, so scene 3 turns "Spot" into
    // "Spot3".
    return std::string(stem) + (isFirst() ? "" : std::to_string(number));
}

std::span<const OutdoorScene> outdoorScenes() {
    return scenes;
}

const OutdoorScene* outdoorScene(std::string_view name) {
    const auto* found = ranges::find(scenes, name, &OutdoorScene::name);
    return found == scenes.end() ? nullptr : found;
}

const OutdoorScene* outdoorScene(int number) {
    const auto* found = ranges::find(scenes, number, &OutdoorScene::number);
    return found == scenes.end() ? nullptr : found;
}

}  // namespace tessaroon
