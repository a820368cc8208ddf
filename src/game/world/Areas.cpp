/*
 * Keeps a constant table that ties each town to its place name, its title and its music, and
 * searches it by enum value or by place name. Both searches return a pointer into that table,
 * which lasts as long as the program, so a caller may keep the pointer and has nothing to free.
 */
#include "world/Areas.h"

#include <algorithm>
#include <array>

#include "base/Ranges.h"

namespace tessaroon {
namespace {

// The place often differs from the enumerator: Town::BrumholtCity is "Brumholt" and Town::TamskGym
// is "RockGym". Since saves hold the place, a changed spelling here leaves older saves without a
// match. The last column is a pointer to member, not a clip, so it has to be applied to an
// Audio_Story object; several areas share one, as the routes do with Route2.
constexpr auto areas = std::to_array<StoryArea>({
    {Town::Quenby, "Quenby", "Home Town", &Audio_Story::QuenbyTown},
    {Town::Marrowick, "Marrowick", "Marrowyk City", &Audio_Story::Marrowick},
    {Town::Route1, "Route1", "Route 1", &Audio_Story::Route2},
    {Town::Route2, "Route2", "Route 2", &Audio_Story::Route2},
    {Town::Route3, "Route3", "Route 3", &Audio_Story::Route2},
    {Town::Center, "Center", "Health Center", &Audio_Story::Center},
    {Town::Mart, "Mart", "Great Mart", &Audio_Story::Mart},
    {Town::MarrowickForest, "MarrowickForest", "Buggy Forest", &Audio_Story::MarrowickForest},
    {Town::BeforeBrumholt, "BeforeBrumholt", "", &Audio_Story::Route2},
    {Town::BrumholtCity, "Brumholt", "Vandra City", &Audio_Story::BrumholtCity},
    {Town::NetherLution, "Nether", "Nether-Lution", &Audio_Story::NetherLution},
    {Town::TamskGym, "RockGym", "Rock Gym", &Audio_Story::TamskGym},
    {Town::Cave, "Cave", "", &Audio_Story::Cave},
    {Town::Route4, "Route4", "Route 4", &Audio_Story::Route2},
    {Town::Ossary, "Ossary", "Blue City", &Audio_Story::Ossary},
    {Town::NerelleGym, "WaterGym", "Water Gym", &Audio_Story::TamskGym},
    {Town::Route5, "Route5", "Route 5", &Audio_Story::Route2},
    {Town::Route6, "Route6", "Route 6", &Audio_Story::Route2},
    {Town::Route7, "Route7", "Route 7", &Audio_Story::Route2},
    {Town::VandrelTower, "VandrelTower", "Vandrel Tower", &Audio_Story::NetherLution},
    {Town::GhostCity, "GhostCity", "Ghost City", &Audio_Story::NetherLution},
    {Town::Route8, "Route8", "Route 8", &Audio_Story::Route2},
    {Town::Route9, "Route9", "Route 9", &Audio_Story::Route2},
    {Town::OloptonCity, "Olopton", "Olopton City", &Audio_Story::Olopton},
    {Town::GrassGym, "GrassGym", "Grass Gym", &Audio_Story::TamskGym},
});

}  // namespace

const StoryArea* findArea(Town town) {
    const auto* found = ranges::find(areas, town, &StoryArea::town);
    return found == areas.end() ? nullptr : found;
}

// The match is exact, including case: "Brumholt" finds its row, while "BrumholtCity" and an empty
// string give null.
const StoryArea* findArea(std::string_view place) {
    const auto* found = ranges::find(areas, place, &StoryArea::place);
    return found == areas.end() ? nullptr : found;
}

}  // namespace tessaroon
