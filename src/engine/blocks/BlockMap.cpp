/*
 * Fetches the landscape when loading, measuring, drawing or another component first needs it, and
 * holds it from then on. Loading adds the colliders, while the chunks wait for the first pass that
 * draws blocks.
 */
#include "blocks/BlockMap.h"

#include "blocks/BlockLibrary.h"
#include "blocks/BlockShaders.h"
#include "blocks/ChunkSet.h"
#include "blocks/Landscape.h"
#include "physics/BlockCollider.h"
#include "scene/Schema.h"

namespace tessaroon {

// Defined here, where ChunkSet is complete, as the unique_ptr must be able to delete one.
BlockMap::BlockMap() = default;
BlockMap::~BlockMap() = default;

void BlockMap::describe(Schema<BlockMap>& schema) {
    schema.field("map", &BlockMap::map, required);
    schema.field("solid", &BlockMap::solid);
}

BlockMap& BlockMap::of(const Component& user, Handle<BlockMap> named) {
    Object& owner = user.object();
    // The search starts at the parent, so a map on the user's own object is not found this way.
    if (!named && owner.parent()) named = owner.parent()->getAbove<BlockMap>();
    if (const Object* usual = named ? nullptr : owner.resolve("Map"))
        named = usual->get<BlockMap>();
    if (!named) user.where().fail("no map: give `map`, or make this a child of one");
    return *named;
}

const Landscape& BlockMap::landscape() {
    if (!built) built = service<BlockLibrary>().landscape(map, where());
    return *built;
}

void BlockMap::onLoad() {
    constexpr float largestScale = 20;
    // Lengths are compared, so one axis may exceed 20 if the others are small enough.
    if (glm::length(transform().scale()) > glm::length(Vec3(largestScale))) {
        where().fail("the map is scaled too large");
    }
    // Comes before the test of `solid`, so that a faulty map shows on loading even if it needs no
    // colliders.
    const Landscape& land = landscape();
    if (!solid) return;
    if (auto boxes = land.solids(); !boxes.empty())
        object().add<BlockCollider>().setBoxes(std::move(boxes));
    if (auto boxes = land.deepWater(); !boxes.empty()) {
        auto& water = object().add<BlockCollider>();
        water.water = true;
        water.setBoxes(std::move(boxes));
    }
}

Bounds BlockMap::bounds() {
    const BlockGrid& grid = landscape().grid;
    return boxOver(grid.area(), grid.levels()).transformed(transform().drawnMatrix());
}

void BlockMap::draw(const View& view, Pass pass) {
    if (pass == Pass::Clear) return;
    if (!chunks) chunks = std::make_unique<ChunkSet>(landscape().grid);
    auto& shaders = service<BlockShaders>();
    // Bound anew for each draw, because maps built since may have added pictures.
    shaders.bind(service<BlockLibrary>().kit.textures());
    if (pass == Pass::Solid) {
        chunks->drawSolid(view, transform().drawnMatrix(), shaders);
    } else {
        chunks->drawWater(transform().drawnMatrix(), shaders);
    }
}

}  // namespace tessaroon
