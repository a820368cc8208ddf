#pragma once

#include <string>

#include "scene/Component.h"

namespace tessaroon {

class BlockMap;

/// Makes its object one trigger that covers exactly the ground of some of a map's characters, and
/// stands the object in the largest patch of it.
class MapZone : public Component {
public:
    Handle<BlockMap> map;
    std::string cells;

    static void describe(Schema<MapZone>& schema);

private:
    void onLoad() override;
};

}  // namespace tessaroon
