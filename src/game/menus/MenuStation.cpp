/*
 * On entry, locks itself, makes its calls and checks the player's distance each frame until the
 * lock may go.
 */
#include "menus/MenuStation.h"

#include "scene/Schema.h"

namespace tessaroon {
namespace {

constexpr float clearance = 0.5F;

}  // namespace

void MenuStation::describe(Schema<MenuStation>& schema) {
    schema.field("onUse", &MenuStation::onUse, required);
}

void MenuStation::onPlayerEnter(Object& player) {
    if (occupied) return;
    start(awaitLeaving(player.transform()));
    onUse();
}

Routine MenuStation::awaitLeaving(Handle<Transform> player) {
    occupied = true;
    // Entered at a distance of 1.5, it unlocks at 2 or more; it also unlocks if the player's
    // handle becomes empty.
    const float clear = distanceTo(*player) + clearance;
    while (player && distanceTo(*player) < clear) co_await nextFrame;
    occupied = false;
}

float MenuStation::distanceTo(const Transform& player) const {
    return glm::distance(player.position(), transform().position());
}

}  // namespace tessaroon
