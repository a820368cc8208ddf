#pragma once

#include <optional>
#include <string>

#include "scene/Component.h"

namespace tessaroon {

class BlockMap;

/// Stands its object on a map's ground when the scene is loaded.
class OnGround : public Component {
public:
    Handle<BlockMap> map;
    std::string mark;  ///< A character of the map's drawing to stand on.
    std::optional<Vec2>
        cell;       ///< Or a column and a row. With neither, the object keeps its x and z.
    Vec2 offset{};  ///< Blocks to the east and to the north of that.
    float lift = 0;

    static void describe(Schema<OnGround>& schema);

private:
    void onLoad() override;
    Vec3 placeOn(BlockMap& land) const;
};

}  // namespace tessaroon
