/*
 * Runs two endless chains of timed routines: one alternates walking and standing, the other picks
 * headings. Derived classes call stepForward from their own steps, and it can start a turn of its
 * own when the way is blocked. Counters let older routines find out that they are out of date.
 */
#include "world/movement/Wandering.h"

#include <array>

#include "animation/Animator.h"
#include "physics/RoamingBody.h"
#include "scene/Object.h"
#include "world/movement/Activity.h"

namespace tessaroon {
namespace {

// In whole seconds. A phase is one of walking or of standing.
constexpr int shortestPhase = 3;
constexpr int longestPhase = 6;
constexpr int firstTurnDelay = 3;
constexpr int shortestTurnPause = 3;
constexpr int longestTurnPause = 4;

constexpr float turnRate = 0.7F;
constexpr float closeEnough = 1;  ///< Degrees.

}  // namespace

void Wandering::onEnable() {
    body = object().get<RoamingBody>();
    // Raised before the new chains start, so a routine still waiting from an earlier enabling sees
    // another number and ends.
    ++spell;
    start(RandomMovement(firstTurnDelay));
    Move();
}

void Wandering::AnimChecker() {
    if (!anim) anim = object().getBelow<Animator>();
}

void Wandering::showMove() {
    if (anim) showActivity(*anim, "Walk", move);
}

void Wandering::stepForward() {
    const Vec3 step = transform().forward() * speed * deltaTime();
    if (!body) return transform().setPosition(transform().position() + step);
    body->move(step);
    // The exchange is reached only when blocked, so one turn starts and further blocked steps
    // start none until C clears the flag.
    if (!body->blocked() || std::exchange(turningBack, true)) return;
    const Vec3 homeward = body->home() - transform().position();
    // With a step along +z, a home 5 units behind gives a negative product, and it heads home. A
    // home ahead lies beyond the obstacle, so it turns right round instead.
    const bool homeIsBehind = glm::dot(homeward, step) < 0;
    start(ChangeRotation(toEuler(facing(homeIsBehind ? homeward : -step)).y));
}

void Wandering::Move() {
    AnimChecker();
    // The upper bound is exclusive, hence the 1: phases last 3 to 6 seconds.
    const int seconds = random().below(shortestPhase, longestPhase + 1);
    move = !move;
    start(X(seconds));
    showMove();
}

Routine Wandering::X(int s) {
    const int begun = spell;
    co_await std::chrono::seconds{s};
    if (begun == spell) Move();
}

Routine Wandering::RandomMovement(int t) {
    const int begun = spell;
    co_await std::chrono::seconds{t};
    if (begun == spell) C();
}

void Wandering::C() {
    const float heading = transform().eulerAngles().y;
    // Four fixed headings and two relative ones: from 30 degrees, the latter are 75 and -15.
    const std::array goals{90.F, -90.F, 0.F, 180.F, heading + 45, heading - 45};
    const float goal = random().pick(goals);
    const int pause = random().below(shortestTurnPause, longestTurnPause + 1);
    turningBack = false;
    start(ChangeRotation(goal));
    start(RandomMovement(pause));
}

Routine Wandering::ChangeRotation(float goalRotation) {
    // Taking a new number ends any turn in progress at its next check, so two turns never pull
    // against each other.
    const int turn = ++latestTurn;
    const Quat goal = fromEuler({0, goalRotation, 0});
    while (turn == latestTurn && angleBetween(transform().rotation(), goal) > closeEnough) {
        transform().setRotation(turnTowards(transform().rotation(), goal, turnRate * deltaTime()));
        co_await nextFrame;
    }
}

}  // namespace tessaroon
