/*
 * Multiplies its opacity into the placement, so nested groups compound: 0.5 within 0.5 gives 0.25.
 */
#include "ui/Group.h"

#include "scene/Schema.h"
#include "ui/Placement.h"

namespace tessaroon {

void Group::describe(Schema<Group>& schema) {
    schema.field("opacity", &Group::opacity);
}

void Group::arrange(Placement& placement) {
    placement.opacity *= opacity;
}

}  // namespace tessaroon
