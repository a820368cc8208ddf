#pragma once

#include <optional>

#include "navigation/NavMesh.h"
#include "scene/Component.h"

namespace tessaroon {

/// Walks its object, whose origin is at its feet, around obstacles to a destination. A collider on
/// the object must be `passable`, or it would stand in its own way.
class PathAgent : public Component {
public:
    float speed = 3.5F;
    float stoppingDistance = 0;
    /// May change every frame: the way is planned again a few times a second.
    std::optional<Vec3> destination;

    static void describe(Schema<PathAgent>& schema);

    /// Along the way as last planned; 0 without one.
    float remainingDistance() const;

private:
    void onStep() override;
    void plan();
    void advance(float distance);

    Route route;
    std::optional<Vec3> plannedFor;
    double nextPlanning = 0;
};

}  // namespace tessaroon
