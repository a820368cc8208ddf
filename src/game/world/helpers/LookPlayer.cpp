/*
 * Finds the player at the start, waits a second, then faces the player on each step within range.
 */
#include "world/helpers/LookPlayer.h"

#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void LookPlayer::describe(Schema<LookPlayer>& schema) {
    schema.field("lookStart", &LookPlayer::lookStart);
}

void LookPlayer::onStart() {
    start(notice());
}

Routine LookPlayer::notice() {
    player = scene().findTagged("Player");
    if (lookStart && player) transform().lookAt(player->transform().position());
    co_await 1s;
    // Until this is set onStep() returns at once, so a look at the start is not followed up for
    // that second.
    look = true;
}

void LookPlayer::onStep() {
    constexpr float sight = 10;
    if (!look || !player) return;
    const Vec3 spot = player->transform().position();
    if (glm::distance(spot, transform().position()) < sight) transform().lookAt(spot);
}

}  // namespace tessaroon
