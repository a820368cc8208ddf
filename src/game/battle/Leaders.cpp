/*
 * Holds the fixed tables of badges and leaders with the lookups on them. A leader's row points
 * into the badge table, and a badge keeps its win in PlainPrefs.
 */
#include "battle/Leaders.h"

#include <algorithm>
#include <array>

#include "base/Ranges.h"
#include "core/Prefs.h"
#include "ui/Image.h"

namespace tessaroon {
namespace {

// The order counts: rockBadge and lastBadge take the two ends, and the leaders below pick their
// badges by index.
constexpr auto badges = std::to_array<GymBadge>({
    {1, "Rock", &UIHolder::RockBadge},
    {2, "Water", &UIHolder::WaterBadge},
    {3, "Electric", &UIHolder::ElectricBadge},
    {4, "Grass", &UIHolder::GrassBadge},
});

constexpr auto leaders = std::to_array<LeaderProfile>({
    {Trainer::Leader::Tamsk, "Rock Gym Leader", &UIHolder::Tamsk, &badges.at(0)},
    {Trainer::Leader::Nerelle, "Water Gym Leader", &UIHolder::Nerelle, &badges.at(1)},
    {Trainer::Leader::Dovrac, "Master of the Tower", &UIHolder::Dovrac, nullptr},
    {Trainer::Leader::Lunwe, "Grass Gym Leader", &UIHolder::Lunwe, &badges.at(3)},
});

std::string keyOf(const GymBadge& badge) {
    // Badge 3 is stored under "Badge3", so a changed number would lose sight of wins already
    // saved.
    return "Badge" + std::to_string(badge.number);
}

}  // namespace

bool GymBadge::won() const {
    return PlainPrefs::getInt(keyOf(*this)) > 0;
}

void GymBadge::store() const {
    PlainPrefs::setInt(keyOf(*this), 1);
}

Image& GymBadge::show(UIHolder& ui) const {
    // Numbers start at 1 and places at 0, so badge 1 goes to place 0.
    Image& place = *ui.Badge.at(number - 1);
    place.sprite = ui.*sprite;
    return place;
}

std::span<const GymBadge> gymBadges() {
    return badges;
}

const GymBadge& rockBadge() {
    return badges.front();
}

const GymBadge& lastBadge() {
    return badges.back();
}

const LeaderProfile* profileOf(Trainer::Leader leader) {
    const auto* found = ranges::find(leaders, leader, &LeaderProfile::leader);
    return found == leaders.end() ? nullptr : found;
}

}  // namespace tessaroon
