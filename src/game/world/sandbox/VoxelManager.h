#pragma once

#include <string_view>
#include <vector>

#include "scene/Component.h"

namespace tessaroon {

/// Knows how rare each of the sandbox's creatures is.
class VoxelManager : public Component {
public:
    /// A creature's tier is the first list that holds an object of its name.
    using Tier = std::vector<Handle<Object>>;
    Tier Commons;
    Tier Semi;
    Tier Rares;
    Tier Legends;

    static void describe(Schema<VoxelManager>& schema);

    /// Draws a tier from 1 to 4, or 0 for none.
    int Encounter() const;
    /// Draws a creature by rarity; may be empty.
    Handle<Object> ZRV() const;
    void OnGridItemChanged(int /*index*/) const {}

    /// 0 for a name that is in no list.
    int tierOf(std::string_view name) const;
    /// Of all the lists together.
    int creatureCount() const;

private:
    const Tier& list(int tier) const;
};

}  // namespace tessaroon
