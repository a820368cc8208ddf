/*
 * Copies the saved health of each party member into SlotHealth at the same index; it goes one way,
 * so a change to SlotHealth reaches no record.
 */
#include "battle/Slots.h"

#include "core/Player_Story.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Object.h"
#include "scene/Schema.h"

namespace tessaroon {

void Slots::describe(Schema<Slots>& schema) {
    schema.field("SlotHealth", &Slots::SlotHealth);
    schema.method("read", &Slots::read);
}

void Slots::read() {
    const Party& party = object().get<Player_Story>()->Slot;
    for (size_t slot = 0; slot < partySize; ++slot)
        SlotHealth[slot] = SpeciesRecord(party[slot]).health();
}

}  // namespace tessaroon
