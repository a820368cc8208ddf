/*
 * Spares the player by object name, not by tag.
 */
#include "world/helpers/Destroyer.h"

#include "scene/Object.h"

namespace tessaroon {

void Destroyer::onCollision(Object& other) {
    if (other.name != "Player") other.destroy();
}

}  // namespace tessaroon
