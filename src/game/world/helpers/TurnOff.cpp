/*
 * Runs a timer routine from each enabling, which ends by deactivating the object.
 */
#include "world/helpers/TurnOff.h"

#include "scene/Schema.h"

namespace tessaroon {

void TurnOff::describe(Schema<TurnOff>& schema) {
    schema.field("seconds", &TurnOff::seconds);
    schema.field("CurrentScene", &TurnOff::CurrentScene);
}

void TurnOff::onEnable() {
    start(expire());
}

Routine TurnOff::expire() {
    // The wait is read from `seconds` when the routine gets here.
    co_await Seconds{seconds};
    object().setActive(false);
}

}  // namespace tessaroon
