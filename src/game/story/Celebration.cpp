/*
 * Sets the festivities afresh at each entry, so they are also switched off while the last badge is
 * missing.
 */
#include "story/Celebration.h"

#include "battle/Leaders.h"
#include "scene/Object.h"
#include "scene/Schema.h"

namespace tessaroon {

void Celebration::describe(Schema<Celebration>& schema) {
    schema.field("festivities", &Celebration::festivities, required);
}

void Celebration::onPlayerEnter(Object& /*player*/) {
    festivities->setActive(lastBadge().won());
}

}  // namespace tessaroon
