/*
 * Turns the object to its target each frame; without a set target, the player is looked up once,
 * at the start.
 */
#include "world/helpers/Look.h"

#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void Look::describe(Schema<Look>& schema) {
    schema.field("target", &Look::target);
}

void Look::onStart() {
    if (target) return;
    if (const auto player = scene().findTagged("Player")) target = player->transform();
}

void Look::onFrame() {
    if (target) transform().turnTo(target->position());
}

}  // namespace tessaroon
