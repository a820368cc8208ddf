#pragma once

#include <memory>
#include <string>

#include "render/Drawable.h"

namespace tessaroon {

class ChunkSet;
class Landscape;

/// Shows a map of blocks and makes it solid. The object stands at the map's origin.
class BlockMap : public Drawable {
public:
    BlockMap();
    ~BlockMap() override;

    std::string map;
    bool solid = true;

    static void describe(Schema<BlockMap>& schema);

    /// The map that a component belongs to: the one it names, else one on an ancestor of its
    /// object, else the nearest object named "Map". Having none is a fault of the content.
    static BlockMap& of(const Component& user, Handle<BlockMap> named);

    const Landscape& landscape();

    Bounds bounds() override;
    /// Two textures are read for each pixel of a block.
    bool hasDearPixels() const override { return true; }
    void draw(const View& view, Pass pass) override;

private:
    void onLoad() override;

    std::shared_ptr<const Landscape> built;
    std::unique_ptr<ChunkSet> chunks;
};

}  // namespace tessaroon
