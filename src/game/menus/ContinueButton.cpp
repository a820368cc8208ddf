/*
 * Turns the stored scene number into a name on each enabling; an unknown number leaves the
 * argument as it was.
 */
#include "menus/ContinueButton.h"

#include "core/OutdoorScenes.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "scene/Object.h"
#include "ui/Button.h"

namespace tessaroon {

void ContinueButton::onEnable() {
    if (const OutdoorScene* last = outdoorScene(PlainPrefs::getInt(savedKeys::lastScene))) {
        // The button must already have a call, as `front()` needs one.
        object().get<Button>()->onPress.list.front().argument =
            Node::ofText(std::string(last->name));
    }
}

}  // namespace tessaroon
