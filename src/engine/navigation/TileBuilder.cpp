/*
 * Turns the solids around one tile into Detour's bytes by running Recast's stages in order.
 * Scenery and water become spans in `solid`; the walkable space above them goes to `open`, where
 * edges are trimmed and triggers marked; regions and outlines of that become polygons in `mesh`,
 * with heights in `detail`; `pack` joins these. Each stage reads what the one before it left, so a
 * builder serves for one `build`. A tile without walkable ground gives empty bytes, while a stage
 * that fails throws.
 */
#include "navigation/TileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "physics/Stride.h"

namespace tessaroon {
namespace {

constexpr float cellSize = 0.25F;
constexpr float cellHeight = 0.05F;
constexpr int border = 3;  ///< Cells built around a tile so that its edges meet its neighbours'.
// 16 / 0.25 = 64 cells for the tile and 3 more on either side, 70 in all.
constexpr int cells = static_cast<int>(tileSize / cellSize) + 2 * border;
constexpr float lowest = -150;
// Recast's span heights go up to 8191 steps, which at 0.05 each reach about 409.5 above `lowest`.
constexpr float highest = lowest + RC_SPAN_MAX_HEIGHT * cellHeight;
const int headroom = static_cast<int>(std::lround(stature::height / cellHeight));
const int climb = static_cast<int>(std::lround(stature::stepHeight / cellHeight));
constexpr int clearance = 1;  ///< Cells kept from walls and edges.
// Smaller regions are joined to a neighbour where possible; 400 cells cover 25 square units.
constexpr int mergedRegionCells = 400;
constexpr float outlineError = 0.8F;  ///< In cells.
constexpr int corners = 6;
constexpr float heightSampling = 2;
constexpr float heightError = 0.5F;
constexpr float tripwireMargin = 0.7F;
// Compared, like `widestZone`, with the shorter horizontal side of a trigger.
constexpr float widestTripwire = 5;
constexpr float widestZone = 40;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool built) {
    if (!built) throw std::runtime_error("a navigation tile could not be built");
}

/// Takes the solids of one tile through Recast's stages.
class TileBuilder {
public:
    // `surroundingsOf` is also what NavMesh::forget tests, so a tile reads solids from the area
    // whose changes drop it.
    TileBuilder(const CollisionWorld& source, glm::ivec2 place)
        : world(source), tile(place), region(surroundingsOf(place)) {}

    std::vector<unsigned char> build() {
        require(rcCreateHeightfield(&context, *solid, cells, cells, &region.min.x, &region.max.x,
                                    cellSize, cellHeight));
        // Water goes last: of two spans that merge, Recast keeps the later one's kind.
        rasterize(Layer::Scenery, RC_WALKABLE_AREA);
        rasterize(Layer::Water, RC_NULL_AREA);
        // Ground with too little room above it for a person stops being walkable.
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
        // Counts walkable spans only, so a tile of nothing but water or steep slopes ends here.
        if (rcGetHeightFieldSpanCount(&context, *solid) == 0) return {};
        require(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open));
        require(rcErodeWalkableArea(&context, clearance, *open));
        // The later mark replaces the earlier. A trigger of 3 by 8 is first a Zone and then a
        // Tripwire, one of 10 by 12 stays a Zone, and one of 50 by 60 is neither.
        markTriggers(widestZone, 0, Footing::Zone);
        markTriggers(widestTripwire, tripwireMargin, Footing::Tripwire);
        return triangulate() ? pack() : std::vector<unsigned char>{};
    }

private:
    void rasterize(Layer layer, unsigned char area) {
        forms::Blocks boxes;
        forms::Mesh triangles;
        for (const Solid* part : world.solidsIn(region, layer))
            part->outline(region, boxes, triangles);
        for (const auto& [a, b, c] : triangles) {
            const Vec3 normal = glm::cross(b - a, c - a);
            // Holds for faces that look up and are no steeper than the limit. Undersides fail with
            // a negative y, and triangles without area fail because 0 is not above 0.
            const bool level =
                normal.y > glm::length(normal) * std::cos(glm::radians(stature::steepestSlope));
            // Steep faces still go in, as obstacles that cannot be walked on.
            require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, level ? area : RC_NULL_AREA,
                                        *solid));
        }
        for (const Bounds& box : boxes) addSpans(box, area);
    }

    /// Unlike its triangles, this leaves a box filled and no larger than it is.
    void addSpans(const Bounds& box, unsigned char area) {
        const Vec3 cell{cellSize, cellHeight, cellSize};
        constexpr float slack = 0.05F;
        // The slack, a twentieth of a cell, absorbs rounding where a box ends on a cell border. In
        // tile 0, which starts at -0.75, a box from x = 1 to x = 2 takes cells 7 to 10; without
        // slack, 6.9999 would add cell 6.
        const glm::ivec3 first{glm::floor((region.nearestTo(box.min) - region.min) / cell + slack)};
        const glm::ivec3 end{glm::ceil((region.nearestTo(box.max) - region.min) / cell - slack)};
        const auto bottom = static_cast<unsigned short>(first.y);
        // At least one step high, so that a flat box still leaves a span.
        const auto top = static_cast<unsigned short>(std::max(end.y, first.y + 1));
        for (int z = first.z; z < end.z; ++z)
            for (int x = first.x; x < end.x; ++x)
                require(rcAddSpan(&context, *solid, x, z, bottom, top, area, 1));
    }

    void markTriggers(float widest, float margin, Footing footing) {
        const Vec3 around{margin, 0, margin};
        // Searched with the same margin, so that a trigger just outside still marks the ground
        // beside it.
        for (const Solid* trigger : world.solidsIn(region.grown(around), Layer::Trigger)) {
            Bounds box = trigger->bounds();
            if (std::min(box.size().x, box.size().z) > widest) continue;
            box = box.grown(around);
            // A person on lower ground reaches up into the trigger, so the ground up to a person's
            // height beneath it counts too. Recast marks only cells that are still walkable.
            box.min.y -= stature::height;
            rcMarkBoxArea(&context, &box.min.x, &box.max.x, static_cast<unsigned char>(footing),
                          *open);
        }
    }

    bool triangulate() {
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        // The regions below grow from these distances.
        require(rcBuildDistanceField(&context, *open));
        // Leaves the border cells out of all regions. The 0 keeps even the smallest island of
        // ground.
        require(rcBuildRegions(&context, *open, border, 0, mergedRegionCells));
        require(rcBuildContours(&context, *open, outlineError, 0, *outlines,
                                RC_CONTOUR_TESS_WALL_EDGES));
        if (outlines->nconts == 0) return false;
        require(rcBuildPolyMesh(&context, *outlines, corners, *mesh));
        require(
            rcBuildPolyMeshDetail(&context, *mesh, *open, heightSampling, heightError, *detail));
        // A query filter passes only polygons that share a flag with it, and Recast leaves the
        // flags at 0, so without this no search would find any ground.
        std::fill_n(mesh->flags, mesh->npolys, 1);
        return mesh->npolys > 0;
    }

    std::vector<unsigned char> pack() const {
        dtNavMeshCreateParams parts{.verts = mesh->verts,
                                    .vertCount = mesh->nverts,
                                    .polys = mesh->polys,
                                    .polyFlags = mesh->flags,
                                    .polyAreas = mesh->areas,
                                    .polyCount = mesh->npolys,
                                    .nvp = mesh->nvp,
                                    .detailMeshes = detail->meshes,
                                    .detailVerts = detail->verts,
                                    .detailVertsCount = detail->nverts,
                                    .detailTris = detail->tris,
                                    .detailTriCount = detail->ntris,
                                    .tileX = tile.x,
                                    .tileY = tile.y,
                                    .walkableHeight = stature::height,
                                    .walkableRadius = stature::radius,
                                    .walkableClimb = stature::height / 2,
                                    .cs = cellSize,
                                    .ch = cellHeight};
        // These bounds are those of the tile alone, as Recast takes the border off when it builds
        // the outlines.
        rcVcopy(parts.bmin, mesh->bmin);
        rcVcopy(parts.bmax, mesh->bmax);
        unsigned char* bytes = nullptr;
        int size = 0;
        require(dtCreateNavMeshData(&parts, &bytes, &size));
        // Detour allocated the bytes, so `dtFree` has to release them. That happens after the
        // returned vector has copied them.
        const Owned<void> data{bytes, dtFree};
        return {bytes, bytes + size};
    }

    const CollisionWorld& world;
    glm::ivec2 tile;
    Bounds region;
    // Turns off Recast's logging and timing.
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> mesh{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Tile (0, 0) runs from -0.75 to 16.75 in x and z, since 70 cells make 17.5. The y of a Vec2 is
// the world's z here.
Bounds surroundingsOf(glm::ivec2 tile) {
    const Vec2 corner = Vec2{tile} * tileSize - border * cellSize;
    const Vec2 opposite = corner + cells * cellSize;
    return {{corner.x, lowest, corner.y}, {opposite.x, highest, opposite.y}};
}

std::vector<unsigned char> buildTile(const CollisionWorld& world, glm::ivec2 tile) {
    return TileBuilder{world, tile}.build();
}

}  // namespace tessaroon
