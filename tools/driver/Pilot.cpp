/*
 * Steers the player to a target by stick and look pad, one frame at a time. walk() plans a route,
 * follows its corners, replans when the target moves or progress stalls, and finally leans into a
 * trigger that the route stopped short of. Any frame can move or remove the player or the target,
 * so handles are tested again after frames and inControl() guards the loops. Losing control ends a
 * walk with false, while a missing route or a lasting stall throws a DriveError.
 */
#include "Pilot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>

#include "Driver.h"
#include "Landmark.h"
#include "input/Input.h"
#include "navigation/Navigation.h"
#include "physics/Physics.h"
#include "physics/WalkingBody.h"
#include "render/Camera.h"
#include "scene/Scene.h"
#include "ui/Display.h"
#include "world/movement/RotateCamera.h"

namespace tessaroon {
namespace {

/// How far short of its target, across and in height, a route may end and still count as a way.
const Vec2 shortfall{3.5F, 8};
constexpr double settlingTime = 2 * Clock::stepLength;  ///< For triggers to take notice.
constexpr float cornerReach = 0.2F;
constexpr float goalDrift = 1;  ///< A target that has moved this far is planned for again.
constexpr float leastProgress = 0.2F;
constexpr int patience = 30;  ///< Frames without progress that make a stall.
constexpr int mostStalls = 20;
constexpr int sidestepFrames = 6;
constexpr int longestWalk = 60 * 60 * 20;  ///< Frames.
constexpr float fastestTurn = 30;          ///< Degrees in a frame.
constexpr float walkingAim = 2;            ///< Degrees.
constexpr float facingAim = 0.1F;

/// The yaw and the pitch that take one direction into another.
Vec2 turnBetween(Vec3 from, Vec3 to) {
    const Vec3 turn = toEuler(facing(to)) - toEuler(facing(from));
    // Brings the yaw into -180 to 180 degrees, so the turn goes the short way: from 170 to -170
    // the difference is -340, which becomes 20.
    return {std::remainder(turn.y, 360.F), turn.x};
}

}  // namespace

Pilot::Pilot(Driver& game, const std::string& targetPath)
    : driver(game), path(targetPath), target(game.object(targetPath)) {
    if (const auto object = game.context().scene().findTagged("Player"))
        player = object->get<WalkingBody>();
    if (!player) throw DriveError("there is no player");
}

bool Pilot::walk() {
    pause();
    if (!player || !target) return false;
    // Counted after the pause, so a placement during it is not held against the walk. A later
    // change in the count means that the game has moved the player itself, and inControl() turns
    // false.
    placements = player->placements();
    if (!inControl()) return false;
    try {
        plan();
        followRoute();
        leanIntoTrigger();
    } catch (const DriveError&) {
        // The stick keeps its position until it is set again, so it is released here too before
        // the error goes on.
        pause();
        throw;
    }
    pause();
    return inControl();
}

void Pilot::face() {
    // Measures the angle afresh after each turn. As a turn is limited to 30 degrees on each axis,
    // a target straight behind takes about six frames.
    for (int frame = 0; frame < patience && player && target; ++frame) {
        const Handle<Camera> camera = Camera::main();
        if (!camera) break;
        const Transform& eye = camera->transform();
        const Vec2 off = turnBetween(eye.forward(), Landmark{*target}.middle() - eye.position());
        if (glm::length(off) < facingAim) return;
        if (!turn(off)) break;
    }
    throw DriveError(fmt::format("the view cannot be turned to '{}' now", path));
}

void Pilot::place() {
    // The player's transform sits at originHeight above the feet, so that height is added to a
    // spot on the ground.
    const Vec3 hips = axes::up * WalkingBody::originHeight;
    const Vec3 spot = Landmark{*target}.standingSpot(player->feet()) + hips;
    // Looks for scenery or water below the spot, to set the feet down on it. With nothing below,
    // the player is put at the spot itself.
    const auto ground = driver.context().service<Physics>().raycast(
        spot, -axes::up, Physics::endless, Layer::Scenery | Layer::Water);
    player->transform().setPosition(ground ? ground->point + hips : spot);
    driver.wait(settlingTime);
}

bool Pilot::inControl() const {
    return player && player->placements() == placements && driver.canMove();
}

void Pilot::plan() {
    const Vec3 feet = player->feet();
    // If the target is gone, the last goal stays in force. A swimmer gets a route of one corner,
    // straight to the goal. The number of stalls is not reset here, so it counts for the whole
    // walk.
    if (target) goal = Landmark{*target}.standingSpot(feet);
    route = player->swims ? Route{{goal}} : routeOverLand(feet);
    leastLeft = route.lengthFrom(feet);
    idleFrames = 0;
}

Route Pilot::routeOverLand(Vec3 feet) const {
    auto found =
        driver.context().service<Navigation>().findRoute(feet, goal, NavMesh::Triggers::Avoid);
    if (!found) throw DriveError("the player does not stand on walkable ground");
    const Vec3 end = found->corners.back();
    // Measures from the end of the route to the nearest part of the target, not to its centre, so
    // a large object counts as reached at its edge. A gap of 2 by 2 across is 2.83 and passes; 3
    // by 2 is 3.61 and fails.
    const Vec3 gap = (target ? Landmark{*target}.nearestTo(end) : goal) - end;
    if (std::hypot(gap.x, gap.z) > shortfall.x || std::abs(gap.y) > shortfall.y) {
        throw DriveError(fmt::format("there is no way to '{}': it ends at [{:.1f}, {:.1f}, {:.1f}]",
                                     path, end.x, end.y, end.z));
    }
    return std::move(*found);
}

void Pilot::followRoute() {
    Vec3 plannedFor = target->transform().position();
    // Leaves quietly when control is lost; walk() then returns false.
    for (int frame = 0; inControl(); ++frame) {
        if (frame > longestWalk) throw DriveError(fmt::format("'{}' is never reached", path));
        if (target && glm::distance(target->transform().position(), plannedFor) > goalDrift) {
            plannedFor = target->transform().position();
            plan();
        }
        // Grows with the longest step seen in a frame, so a fast walker does not overshoot a
        // corner and turn back for it. A stride of 0.5 gives a reach of 0.3; up to a third, the
        // fixed 0.2 holds.
        const float reach = std::max(cornerReach, stride * 0.6F);
        auto& corners = route.corners;
        while (!corners.empty() && glm::length(levelWayTo(corners.front())) < reach)
            corners.erase(corners.begin());
        if (corners.empty()) return;
        head(levelWayTo(corners.front()));
        // head() has run a frame, after which the player may no longer exist.
        if (inControl()) noteProgress();
    }
}

void Pilot::noteProgress() {
    const Vec3 feet = player->feet();
    const float left = route.lengthFrom(feet);
    // Small gains do not count until they add up to more than 0.2, so trembling against a wall is
    // still a stall after 30 frames.
    if (left < leastLeft - leastProgress) {
        leastLeft = left;
        idleFrames = 0;
    }
    if (++idleFrames < patience) return;
    // A stall this close counts as arrival: without corners, followRoute() returns.
    if (left < 1) return route.corners.clear();
    if (++stalls > mostStalls) {
        throw DriveError(fmt::format("stuck at [{:.1f}, {:.1f}, {:.1f}] on the way to '{}'", feet.x,
                                     feet.y, feet.z, path));
    }
    // The first try is just a new plan; further ones begin with a step to either side.
    const Vec3 aside = glm::cross(axes::up, levelWayTo(route.corners.front()));
    // The first stall skips this loop, the second steps to one side, the third to the other, and
    // so on in turn. The 21st has already thrown above.
    for (int frame = 0; stalls > 1 && frame < sidestepFrames && inControl(); ++frame)
        head(stalls % 2 == 0 ? aside : -aside);
    if (inControl()) plan();
}

// Routes keep clear of walls, and so can end just short of a trigger that lies against one.
void Pilot::leanIntoTrigger() {
    // Heads straight for the goal for at most 30 frames, and stops once a trigger is touched.
    // Running out of frames is no error.
    for (int frame = 0; frame < patience && target && inControl(); ++frame) {
        const Vec3 way = levelWayTo(goal);
        if (!Landmark{*target}.awaits(*player) || glm::length(way) < cornerReach) return;
        head(way);
    }
}

// Runs exactly one frame: either look() runs it while turning the view, or driver.frame() does
// when no turn is needed or possible. The direction must not be zero, as it is normalized.
void Pilot::head(Vec3 direction) {
    const Vec3 before = player->feet();
    // The stick is read before the view turns, so it is set for the way the player faces now.
    const Vec3 local = glm::conjugate(player->transform().rotation()) * glm::normalize(direction);
    driver.stick({local.x, local.z});
    const auto look = player->object().get<RotateCamera>();
    const Vec2 off = look ? turnBetween(look->OriginTransform->forward(), direction) : Vec2{0};
    if (glm::length(off) < walkingAim || !turn(off)) driver.frame();
    if (player) stride = std::max(stride, glm::length(levelWayTo(before)));
}

void Pilot::pause() {
    // Besides stopping the player, this gives triggers time to act before control is judged.
    driver.stick({0, 0});
    driver.wait(settlingTime);
}

bool Pilot::turn(Vec2 degrees) {
    const auto look = player->object().get<RotateCamera>();
    // A zero speed would make the division below fail. Returning false tells the caller that no
    // frame has been run.
    if (!look || !look->running() || look->RotationSpeed == 0) return false;
    const float degreesPerPixel = look->RotationSpeed * Input::lookDegreesPerUnit /
                                  driver.context().service<Display>().scale();
    return driver.look(glm::clamp(degrees, -fastestTurn, fastestTurn) / degreesPerPixel);
}

// Drops the height, so distances and directions are measured on the level and a corner above or
// below the feet still counts as reached.
Vec3 Pilot::levelWayTo(Vec3 point) const {
    return (point - player->feet()) * Vec3{1, 0, 1};
}

}  // namespace tessaroon
