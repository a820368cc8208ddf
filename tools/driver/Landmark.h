#pragma once

#include <vector>

#include "base/Bounds.h"

namespace tessaroon {

class Object;
class Solid;
class WalkingBody;

/// An object as something to walk to or look at, going by the colliders that it has just now.
class Landmark {
public:
    explicit Landmark(Object& object);

    /// Its own position, or the nearest of its triggers if it lies outside them all.
    Vec3 standingSpot(Vec3 from) const;
    /// What to look at so that a ray hits it.
    Vec3 middle() const;
    Vec3 nearestTo(Vec3 point) const;
    /// True if it has triggers and the walker touches none of them.
    bool awaits(const WalkingBody& walker) const;

private:
    Vec3 position;
    std::vector<const Solid*> triggers;
    Bounds solid = Bounds::none();
};

}  // namespace tessaroon
