#include "story/FastForwardKey.h"

#include "creatures/ZirvanStats.h"
#include "input/Input.h"

namespace tessaroon {

void FastForwardKey::onFrame() {
    if (service<Input>().keyWentDown("Space")) ZirvanStats::FastForwardToggle();
}

// The next scene may have no key to slow the game down again.
void FastForwardKey::onDestroy() {
    clock().scale = 1;
}

}  // namespace tessaroon
