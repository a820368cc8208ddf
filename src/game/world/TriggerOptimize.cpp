/*
 * Switches the group on entry and exit, and once shortly after the start if no entry has come by
 * then.
 */
#include "world/TriggerOptimize.h"

#include "scene/Schema.h"

namespace tessaroon {

void TriggerOptimize::describe(Schema<TriggerOptimize>& schema) {
    schema.field("Option", &TriggerOptimize::Option);
    schema.field("GO", &TriggerOptimize::GO);
    schema.field("InTrigger", &TriggerOptimize::InTrigger);
}

Routine TriggerOptimize::settleOutside() {
    co_await 0.1s;
    if (!InTrigger) apply(false);
}

void TriggerOptimize::apply(bool inside) {
    InTrigger = inside;
    for (const Handle<Object>& each : GO) {
        // With TurnOffWhenLeave the objects are active inside; with TurnOnWhenLeave, outside.
        // Empty handles are skipped.
        if (each) each->setActive(inside == (Option == T::TurnOffWhenLeave));
    }
}

}  // namespace tessaroon
