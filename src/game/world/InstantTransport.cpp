/*
 * Sets the player's position on entry without a fade or a claim, so it acts even while a sequence
 * has him.
 */
#include "world/InstantTransport.h"

#include "scene/Schema.h"

namespace tessaroon {

void InstantTransport::describe(Schema<InstantTransport>& schema) {
    schema.field("spot", &InstantTransport::spot, required);
}

void InstantTransport::onPlayerEnter(Object& player) {
    player.transform().setPosition(spot);
}

}  // namespace tessaroon
