#include "menus/ContinueButton.h"

#include "core/OutdoorScenes.h"
#include "core/Prefs.h"
#include "scene/Object.h"
#include "ui/Button.h"

namespace tessaroon {

void ContinueButton::onEnable() {
    if (const OutdoorScene* last = outdoorScene(PlainPrefs::getInt("Scene"))) {
        object().get<Button>()->onPress.list.front().argument =
            Node::ofText(std::string(last->name));
    }
}

}  // namespace tessaroon
