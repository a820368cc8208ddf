#include "world/movement/ZirvanMovement.h"

#include "animation/Animator.h"
#include "physics/Physics.h"
#include "physics/RoamingBody.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

constexpr float followingDistance = 3;
constexpr float feelerLength = 1;
/// Above the steps that a RoamingBody takes by itself.
constexpr float feelerHeight = 0.6F;

}  // namespace

void ZirvanMovement::describe(Schema<ZirvanMovement>& schema) {
    describeWandering(schema);
    schema.field("P", &ZirvanMovement::P);
    schema.field("follow", &ZirvanMovement::follow);
    schema.field("thisName", &ZirvanMovement::thisName);
    schema.field("Legend", &ZirvanMovement::Legend);
}

void ZirvanMovement::onEnable() {
    if (!follow) return Wandering::onEnable();
    body = object().get<RoamingBody>();
    AnimChecker();
}

void ZirvanMovement::onStep() {
    if (follow && P) pursue();
    if (move) stepForward();
}

void ZirvanMovement::showMove() {
    if (Legend == T::None) {
        Wandering::showMove();
    } else if (move && anim) {
        anim->setFlag("Fly", true);
    }
}
void ZirvanMovement::pursue() {
    const Vec3 spot = transform().position();
    const Vec3 ahead = transform().forward();
    transform().turnTo(P->position());
    move = glm::distance(spot, P->position()) > followingDistance;
    Wandering::showMove();

    const Vec3 feeler = spot + axes::up * (body ? feelerHeight : 0);
    Physics& physics = service<Physics>();
    const auto hit = physics.raycast(feeler, ahead, feelerLength);
    if (!hit) return;
    // Ground one unit high is a step, to be climbed along the way it faces. Ground higher than that
    // is a wall, which it would otherwise climb into.
    if (hit->object->hasTag("Ground") && !physics.raycast(feeler + axes::up, ahead, feelerLength)) {
        transform().setPosition(spot + axes::up + ahead);
    } else {
        move = false;
    }
}

}  // namespace tessaroon
