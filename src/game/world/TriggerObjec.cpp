/*
 * Entry and exit only set a flag, and onFrame() then switches the object where its own state
 * differs.
 */
#include "world/TriggerObjec.h"

#include "scene/Schema.h"

namespace tessaroon {

void TriggerObjec::describe(Schema<TriggerObjec>& schema) {
    schema.field("GOToSetFalse", &TriggerObjec::GOToSetFalse, required);
    schema.field("inside", &TriggerObjec::inside);
}

void TriggerObjec::onFrame() {
    if (GOToSetFalse->activeSelf() != inside) GOToSetFalse->setActive(inside);
}

}  // namespace tessaroon
