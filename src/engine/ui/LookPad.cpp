/*
 * Passes the movement of a finger to the Input while `running()` holds.
 */
#include "ui/LookPad.h"

#include "input/Input.h"

namespace tessaroon {

void LookPad::fingerMoved(const Touch& touch) {
    if (running()) service<Input>().look(touch.movement);
}

}  // namespace tessaroon
