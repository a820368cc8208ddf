/*
 * Passes trigger events on to the player hooks only for an object tagged "Player", so subclasses
 * need no tag test of their own.
 */
#include "world/PlayerZone.h"

#include "scene/Object.h"

namespace tessaroon {

void PlayerZone::onTriggerEnter(Object& other) {
    if (other.hasTag("Player")) onPlayerEnter(other);
}

void PlayerZone::onTriggerStay(Object& other) {
    if (other.hasTag("Player")) onPlayerStay(other);
}

void PlayerZone::onTriggerExit(Object& other) {
    if (other.hasTag("Player")) onPlayerExit(other);
}

}  // namespace tessaroon
