/*
 * Each frame, once `canfollow` is set, turns the walk on or off by the distance left and then
 * sends the agent to the target's current position.
 */
#include "menus/AIFollow.h"

#include "animation/Animator.h"
#include "navigation/PathAgent.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "world/movement/Activity.h"

namespace tessaroon {
namespace {

constexpr float restingDistance = 2;

}  // namespace

void AIFollow::describe(Schema<AIFollow>& schema) {
    schema.field("target", &AIFollow::target);
    schema.field("anim", &AIFollow::anim, required);
    schema.field("canfollow", &AIFollow::canfollow);
}

void AIFollow::onStart() {
    agent = object().get<PathAgent>();
    if (target) return;
    if (const Handle<Object> player = scene().findTagged("Player")) target = player->transform();
}

void AIFollow::onFrame() {
    if (!canfollow || !target) return;
    // Exactly 2 counts as resting. The distance is read before this frame's destination is set.
    showActivity(*anim, "Walk", agent->remainingDistance() > restingDistance);
    agent->destination = target->position();
}

}  // namespace tessaroon
