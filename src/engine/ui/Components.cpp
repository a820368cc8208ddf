/*
 * Ties the component classes of the interface to their names in the registry.
 */
#include "ui/Components.h"

#include "scene/Registry.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Joystick.h"
#include "ui/Layout.h"
#include "ui/LookPad.h"
#include "ui/Rect.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace tessaroon {

void registerDisplayComponents(Registry& registry) {
    // A new component needs its include above and a line here. The name is a separate string, so
    // renaming a class does not change it.
    registry.add<Button>("Button");
    registry.add<Canvas>("Canvas");
    registry.add<Group>("Group");
    registry.add<Image>("Image");
    registry.add<InputField>("InputField");
    registry.add<Joystick>("Joystick");
    registry.add<Layout>("Layout");
    registry.add<LookPad>("LookPad");
    registry.add<Rect>("Rect");
    registry.add<Slider>("Slider");
    registry.add<Text>("Text");
}

}  // namespace tessaroon
