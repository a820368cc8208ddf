/*
 * Turns an entry into at most one run of the subclass's sequence. Entering sets a flag, and each
 * step inside retries until the start succeeds and clears it.
 */
#include "world/SequenceZone.h"

#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "scene/Scene.h"

namespace tessaroon {

void SequenceZone::onWake() {
    p = scene().find<Player_Story>();
    ui = scene().find<UIHolder>();
    M = scene().find<Manager>();
}

void SequenceZone::onPlayerEnter(Object& player) {
    waiting = true;
    onPlayerStay(player);
}

void SequenceZone::onPlayerStay(Object& /*player*/) {
    if (waiting && tryToStart()) waiting = false;
}

bool SequenceZone::tryToStart() {
    // The order matters: an unarmed zone must not claim the player, since no sequence would follow
    // to release him.
    if (!armed() || !p->claim()) return false;
    start(sequence());
    return true;
}

}  // namespace tessaroon
