/*
 * Moves an object along a route from Navigation, one step at a time. Each step plans again if that
 * is due, then walks and uses up the corners that it passes, so the stored route is what remains.
 */
#include "navigation/PathAgent.h"

#include "navigation/Navigation.h"
#include "physics/Physics.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

constexpr double planningInterval = 0.3;
constexpr float turnPerStep = 0.2F;   ///< The share of the remaining turn.
constexpr float climbPerStep = 0.3F;  ///< The share of the remaining height.
constexpr float groundReach = 1.2F;

}  // namespace

void PathAgent::describe(Schema<PathAgent>& schema) {
    schema.field("speed", &PathAgent::speed);
    schema.field("stoppingDistance", &PathAgent::stoppingDistance);
}

float PathAgent::remainingDistance() const {
    return route.lengthFrom(transform().position());
}

void PathAgent::onStep() {
    const bool underWay = remainingDistance() > stoppingDistance;
    // Even a new destination waits for the interval to pass. Once arrived, the agent plans again
    // only when the destination changes.
    if (clock().now() >= nextPlanning && (underWay || destination != plannedFor)) plan();
    // Measured afresh, because `plan` may have replaced the route.
    if (remainingDistance() > stoppingDistance) advance(speed * deltaTime());
}

void PathAgent::plan() {
    plannedFor = destination;
    nextPlanning = clock().now() + planningInterval;
    route = {};
    if (!destination) return;
    route = service<Navigation>()
                .findRoute(transform().position(), *destination, NavMesh::Triggers::Ignore)
                .value_or(Route{});
}

void PathAgent::advance(float distance) {
    Vec3 spot = transform().position();
    Vec3 heading{0};
    // With 0.5 to go and corners 0.2 and then 1 away, it takes the first whole and 0.3 of the
    // next. `distance` then falls below 0, which ends the loop.
    while (!route.corners.empty() && distance > 0) {
        const Vec3 leg = (route.corners.front() - spot) * Vec3{1, 0, 1};
        const float length = glm::length(leg);
        if (length > distance) heading = leg;
        spot += length > distance ? leg * (distance / length) : leg;
        if (length <= distance) route.corners.erase(route.corners.begin());
        distance -= length;
    }
    // Legs are flat, so height comes from the scenery between 1.2 above and 1.2 below the feet.
    if (const auto ground = service<Physics>().raycast(spot + axes::up * groundReach, -axes::up,
                                                       2 * groundReach, Layer::Scenery))
        spot.y = blend(spot.y, ground->point.y, climbPerStep);
    transform().setPosition(spot);
    if (heading != Vec3{0})
        transform().setRotation(turnTowards(transform().rotation(), facing(heading), turnPerStep));
}

}  // namespace tessaroon
