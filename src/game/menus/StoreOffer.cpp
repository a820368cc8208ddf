/*
 * Checks once, at wake, whether the settings hold an address for the chosen page.
 */
#include "menus/StoreOffer.h"

#include "Services.h"
#include "core/Platform.h"
#include "scene/Schema.h"

namespace tessaroon {

void StoreOffer::describe(Schema<StoreOffer>& schema) {
    schema.field("page", &StoreOffer::page);
}

void StoreOffer::onWake() {
    const Settings& settings = services().settings;
    // The order must follow the Page enumerators, whose values index it: GRX is 1 and reads
    // grxStorePage.
    const std::array addresses{&settings.storePage, &settings.grxStorePage, &settings.flsStorePage};
    if (addresses.at(static_cast<std::size_t>(page))->empty()) object().setActive(false);
}

}  // namespace tessaroon
