/*
 * Activates a list of objects after a single delay.
 */
#include "world/helpers/WaitTurnOn.h"

#include "scene/Schema.h"

namespace tessaroon {

void WaitTurnOn::describe(Schema<WaitTurnOn>& schema) {
    schema.field("secs", &WaitTurnOn::secs);
    schema.field("GOs", &WaitTurnOn::GOs);
}

// Hangs on the start, not on enabling, so enabling it again does not repeat the wait.
void WaitTurnOn::onStart() {
    start(reveal());
}

Routine WaitTurnOn::reveal() {
    co_await Seconds{secs};
    for (const Handle<Object>& each : GOs) {
        if (each) each->setActive(true);
    }
}

}  // namespace tessaroon
