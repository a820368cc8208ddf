/*
 * Keeps the creatures in four lists by rarity and reads them both ways: a drawn tier leads to a
 * random creature, and a name leads back to its tier. Tiers count from 1, and 0 means none, so
 * callers must rule out 0 before they ask for a list.
 */
#include "world/sandbox/VoxelManager.h"

#include <algorithm>
#include <array>

#include "base/Ranges.h"
#include "scene/Schema.h"
#include "world/sandbox/Rarity.h"

namespace tessaroon {

void VoxelManager::describe(Schema<VoxelManager>& schema) {
    schema.field("Commons", &VoxelManager::Commons);
    schema.field("Semi", &VoxelManager::Semi);
    schema.field("Rares", &VoxelManager::Rares);
    schema.field("Legends", &VoxelManager::Legends);
    schema.method("OnGridItemChanged", &VoxelManager::OnGridItemChanged);
}

int VoxelManager::Encounter() const {
    return rarity::drawTier(random());
}

Handle<Object> VoxelManager::ZRV() const {
    const int tier = Encounter();
    // A tier whose list is empty gives no creature; it is not drawn again.
    if (tier == 0 || list(tier).empty()) return {};
    return random().pick(list(tier));
}

int VoxelManager::tierOf(std::string_view name) const {
    const auto namesake = [name](const Handle<Object>& each) { return each && each->name == name; };
    for (int tier = 1; tier <= rarity::tiers; ++tier) {
        if (ranges::any_of(list(tier), namesake)) return tier;
    }
    return 0;
}

int VoxelManager::creatureCount() const {
    return static_cast<int>(Commons.size() + Semi.size() + Rares.size() + Legends.size());
}

// Tier 1 is at index 0. A tier outside 1 to 4 makes at() throw.
const VoxelManager::Tier& VoxelManager::list(int tier) const {
    return *std::array{&Commons, &Semi, &Rares, &Legends}.at(tier - 1);
}

}  // namespace tessaroon
