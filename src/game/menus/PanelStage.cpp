/*
 * Compares anyOpen with the remembered state on each frame: a change to open switches the listed
 * objects off and notes them, and a change back switches the noted ones on again.
 */
#include "menus/PanelStage.h"

#include <algorithm>

#include "base/Ranges.h"
#include "scene/Object.h"
#include "scene/Schema.h"
#include "ui/Image.h"

namespace tessaroon {

void PanelStage::describe(Schema<PanelStage>& schema) {
    schema.field("hides", &PanelStage::hides);
}

// A panel keeps taps from what lies beneath it.
bool PanelStage::anyOpen() const {
    return ranges::any_of(object().children(), [](const Object* child) {
        const Handle<Image> cover = child->get<Image>();
        return child->activeSelf() && cover && cover->tapTarget;
    });
}

void PanelStage::onFrame() {
    if (anyOpen() == open) return;
    open = !open;
    if (open) {
        putAway.clear();
        for (const Handle<Object>& each : hides) {
            // An object that is already off is left out of putAway, so closing the panels does not
            // show it.
            if (!each || !each->activeSelf()) continue;
            each->setActive(false);
            putAway.push_back(each);
        }
    } else {
        for (const Handle<Object>& each : putAway) {
            if (each) each->setActive(true);
        }
    }
}

}  // namespace tessaroon
