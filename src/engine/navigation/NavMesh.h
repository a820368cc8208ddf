#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/Bounds.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace tessaroon {

class CollisionWorld;

/// A way over the ground, as the corners to head for in turn.
struct Route {
    std::vector<Vec3> corners;

    /// Of the way from `start` through all the corners.
    float lengthFrom(Vec3 start) const;
};

/// Where a person can walk in a CollisionWorld. Tiles are built when a search first needs them.
class NavMesh {
public:
    enum class Triggers { Ignore, Avoid };

    explicit NavMesh(const CollisionWorld& source);
    ~NavMesh();

    /// Drops the tiles that a change in this region has made stale.
    void forget(const Bounds& region);

    /// The way to the reachable spot nearest to `goal`; nothing when `start` is not near walkable
    /// ground.
    std::optional<Route> findRoute(Vec3 start, Vec3 goal, Triggers triggers);

private:
    using Tile = std::pair<int, int>;
    using Polygon = unsigned int;

    struct Spot {
        Polygon polygon = 0;
        Vec3 point{0};
    };

    bool build(Tile tile);
    void buildAround(const Bounds& region);
    bool buildBesideSearched();
    /// The polygons that the last `corridor` or `flood` reached.
    std::vector<Polygon> searched() const;
    Spot spotNear(Vec3 point, const dtQueryFilter& filter);
    Spot searchedSpotNearest(Vec3 point) const;
    std::vector<Polygon> corridor(Spot from, Spot to, const dtQueryFilter& filter) const;
    void flood(Spot from, const dtQueryFilter& filter) const;
    Route straighten(const std::vector<Polygon>& polygons, Vec3 from, Vec3 to) const;

    const CollisionWorld& world;
    std::map<Tile, std::vector<unsigned char>> tiles;  ///< Detour works in these bytes.
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

}  // namespace tessaroon
