/*
 * Finds routes over a Detour mesh whose tiles are built on demand from the collision world. A
 * search starts from the tiles around its two ends, then alternates between searching and building
 * tiles beside those it reached, until a pass builds nothing new. The helpers share the query's
 * node pool: `corridor` and `flood` fill it, and `searched` reads what the latest of them left, so
 * their order matters. `forget` drops tiles, which later searches build again.
 */
#include "navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "navigation/TileBuilder.h"

namespace tessaroon {
namespace {

// Detour has 22 bits for these two together.
constexpr int mostTiles = 1 << 12;
constexpr int mostPolygonsInTile = 1 << 10;
// The most that Detour's 16-bit node indices allow.
constexpr int mostSearchNodes = 65535;
constexpr int longestCorridor = 4096;

// How many blocks of open ground are walked to avoid one block of these.
constexpr float zoneCost = 2;
constexpr float tripwireCost = 40;

/// How far a point may be from the ground that it stands for.
const Vec3 snapReach{2, 3, 2};

// Only outright failure throws. Detour reports a partial path, a full node pool or a short buffer
// as success with extra bits, and those pass.
void require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh is out of room");
}

// Rounds down rather than towards zero, so that -0.5 falls in tile -1 and not in tile 0.
int tileAt(float coordinate) {
    return static_cast<int>(std::floor(coordinate / tileSize));
}

dtQueryFilter filterFor(NavMesh::Triggers triggers) {
    dtQueryFilter filter;
    if (triggers == NavMesh::Triggers::Avoid) {
        filter.setAreaCost(static_cast<int>(Footing::Zone), zoneCost);
        filter.setAreaCost(static_cast<int>(Footing::Tripwire), tripwireCost);
    }
    // Under Ignore every kind of ground keeps Detour's default cost of 1.
    return filter;
}

}  // namespace

// Moves `start` along as it adds: from (0, 0, 0) through (3, 0, 0) and (3, 0, 4) gives 3 + 4 = 7.
// Without corners it is 0.
float Route::lengthFrom(Vec3 start) const {
    float length = 0;
    for (const Vec3& corner : corners)
        length += glm::distance(std::exchange(start, corner), corner);
    return length;
}

NavMesh::NavMesh(const CollisionWorld& source)
    : world(source),
      mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams layout{{0, 0, 0}, tileSize, tileSize, mostTiles, mostPolygonsInTile};
    require(mesh->init(&layout));
    require(query->init(mesh.get(), mostSearchNodes));
}

NavMesh::~NavMesh() = default;

void NavMesh::forget(const Bounds& region) {
    // A tripwire up to 0.7 outside a tile's surroundings still marks ground in the tile, and this
    // margin covers that.
    const Bounds affected = region.grown(Vec3{1});
    std::erase_if(tiles, [&](const auto& entry) {
        const auto [x, z] = entry.first;
        if (!surroundingsOf({x, z}).touches(affected)) return false;
        // Must come before the entry is erased, as Detour still reads the tile's bytes while
        // unlinking it. A tile without ground was never added, and the failure that this returns
        // for it is ignored.
        mesh->removeTile(mesh->getTileRefAt(x, z, 0), nullptr, nullptr);
        return true;
    });
}

std::optional<Route> NavMesh::findRoute(Vec3 start, Vec3 goal, Triggers triggers) {
    const dtQueryFilter filter = filterFor(triggers);
    const Spot from = spotNear(start, filter);
    if (!from.polygon) return {};
    Spot to = spotNear(goal, filter);

    // The search spreads over the tiles that there are, and more are built beside those that it
    // reached until it has had all that it could use.
    std::vector<Polygon> polygons;
    // With no ground near the goal there is nothing to head for, so the flood visits all that can
    // be reached. Each further pass needs at least one newly built tile.
    do {
        if (to.polygon)
            polygons = corridor(from, to, filter);
        else
            flood(from, filter);
    } while (buildBesideSearched());

    // A goal that cannot be reached gives a corridor that ends at some other polygon.
    if (!to.polygon || polygons.back() != to.polygon) {
        // Reads the nodes of the last search, so it has to run before `corridor` clears them.
        to = searchedSpotNearest(goal);
        polygons = corridor(from, to, filter);
    }
    return straighten(polygons, from.point, to.point);
}

// Returns whether the tile is new. One without ground counts as built too, with empty bytes, so it
// is not tried again until it is forgotten.
bool NavMesh::build(Tile tile) {
    if (tiles.contains(tile)) return false;
    auto& data = tiles[tile] = buildTile(world, {tile.first, tile.second});
    // Without a flag to take ownership, Detour points into `data`. The map's entry must therefore
    // stay unchanged for as long as the tile is in the mesh.
    if (!data.empty())
        require(mesh->addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr));
    return true;
}

// Both ends are included: a region from x = 13 to x = 17 needs tiles 0 and 1.
void NavMesh::buildAround(const Bounds& region) {
    for (int z = tileAt(region.min.z); z <= tileAt(region.max.z); ++z)
        for (int x = tileAt(region.min.x); x <= tileAt(region.max.x); ++x) build({x, z});
}

bool NavMesh::buildBesideSearched() {
    std::set<Tile> reached;
    for (const Polygon polygon : searched()) {
        const dtMeshHeader& tile = *mesh->getTileByRef(polygon)->header;
        // Detour's second tile coordinate runs along the world's z.
        reached.emplace(tile.x, tile.y);
    }
    bool built = false;
    for (const auto& [x, z] : reached)
        for (const Tile& beside : {Tile{x - 1, z}, {x + 1, z}, {x, z - 1}, {x, z + 1}})
            built |= build(beside);
    return built;
}

std::vector<NavMesh::Polygon> NavMesh::searched() const {
    const dtNodePool& nodes = *query->getNodePool();
    std::vector<Polygon> polygons;
    // Detour counts nodes from 1 and keeps 0 for none. A polygon can have several nodes and so be
    // listed more than once, which neither caller minds.
    for (int index = 1; index <= nodes.getNodeCount(); ++index)
        polygons.push_back(nodes.getNodeAtIdx(index)->id);
    return polygons;
}

// The polygon stays 0 when no ground lies within reach.
NavMesh::Spot NavMesh::spotNear(Vec3 point, const dtQueryFilter& filter) {
    buildAround(Bounds::around(point, snapReach));
    Spot spot;
    query->findNearestPoly(&point.x, &snapReach.x, &filter, &spot.polygon, &spot.point.x);
    return spot;
}

NavMesh::Spot NavMesh::searchedSpotNearest(Vec3 point) const {
    // Infinitely far away, so that the first real spot replaces it.
    Spot nearest{0, Vec3{std::numeric_limits<float>::infinity()}};
    for (const Polygon polygon : searched()) {
        Spot spot{polygon};
        query->closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
        if (glm::distance(spot.point, point) < glm::distance(nearest.point, point)) nearest = spot;
    }
    return nearest;
}

std::vector<NavMesh::Polygon> NavMesh::corridor(Spot from, Spot to,
                                                const dtQueryFilter& filter) const {
    std::vector<Polygon> polygons(longestCorridor);
    int count = 0;
    // When both ends share a polygon, `findPath` returns before it clears the pool itself, and
    // `searched` would then report the nodes of an older search.
    query->getNodePool()->clear();
    require(query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter,
                            polygons.data(), &count, longestCorridor));
    polygons.resize(count);
    return polygons;
}

// Run only for the nodes that it leaves in the pool. With room for 0 results Detour reports a
// short buffer, which `require` lets through.
void NavMesh::flood(Spot from, const dtQueryFilter& filter) const {
    constexpr float everywhere = 1e6;
    int count = 0;
    require(query->findPolysAroundCircle(from.polygon, &from.point.x, everywhere, &filter, nullptr,
                                         nullptr, nullptr, &count, 0));
}

Route NavMesh::straighten(const std::vector<Polygon>& polygons, Vec3 from, Vec3 to) const {
    // Two more than the polygons, as Detour lists both ends besides the turns between. The first
    // corner is thus `from` itself.
    Route route{std::vector<Vec3>(polygons.size() + 2)};
    int count = 0;
    require(query->findStraightPath(&from.x, &to.x, polygons.data(),
                                    static_cast<int>(polygons.size()), &route.corners.front().x,
                                    nullptr, nullptr, &count,
                                    static_cast<int>(route.corners.size())));
    route.corners.resize(count);
    return route;
}

}  // namespace tessaroon
