/*
 * Wires the walkable menu's panels and words them in the player's language. `onWake` translates
 * the texts of the story and battle panels; `onStart` then looks up what the schema does not
 * supply, fills in the look speed and hides both panels. `MenuManager` uses the public handles to
 * open panels, caption the tour and fade, and it rewords `tapTxt` after each switch.
 */
#include "menus/MenuUI.h"

#include <algorithm>

#include "base/Ranges.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "menus/MenuTexts.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "world/movement/RotateCamera.h"

namespace tessaroon {
namespace {

// Chosen by the system language: the listed ones write 1,5 and the default is 1.5.
char decimalSeparator() {
    switch (systemLanguage()) {
        case Language::Spanish:
        case Language::Portuguese:
        case Language::Russian:
        case Language::Vietnamese:
            return ',';
        default:
            return '.';
    }
}

/// The text on or under the panel's object of that name.
Text& textOf(const Object& panel, std::string_view name) {
    // Both the named object and a text on or below it must exist, as each result is dereferenced.
    return *panel.descendant(name)->getBelow<Text>();
}

}  // namespace

void MenuUI::describe(Schema<MenuUI>& schema) {
    schema.field("blk", &MenuUI::blk, required);
    schema.field("img", &MenuUI::img, required);
    schema.field("joystick", &MenuUI::joystick, required);
    schema.field("storyPanel", &MenuUI::storyPanel, required);
    schema.field("inventoryPanel", &MenuUI::inventoryPanel, required);
    schema.field("dailyReward", &MenuUI::dailyReward, required);
    schema.field("battlePanel", &MenuUI::battlePanel, required);
    schema.field("vdrPanel", &MenuUI::vdrPanel, required);
    schema.field("noVdr", &MenuUI::noVdr, required);
    schema.field("currencyPanel", &MenuUI::currencyPanel, required);
    schema.field("panel2D", &MenuUI::panel2D, required);
    schema.field("eventPanel", &MenuUI::eventPanel, required);
    schema.field("miniGamesPanel", &MenuUI::miniGamesPanel, required);
    schema.field("cc", &MenuUI::cc, required);
    schema.field("rotSpeedTxt", &MenuUI::rotSpeedTxt, required);
    schema.field("rotSpeedSlider", &MenuUI::rotSpeedSlider, required);
    schema.field("battleTxt", &MenuUI::battleTxt, required);
    schema.field("worldTxt", &MenuUI::worldTxt, required);
    schema.method("OnSensChange", &MenuUI::OnSensChange);
    schema.method("Translate", &MenuUI::Translate);
    schema.method("TranslateStory", &MenuUI::TranslateStory);
}

void MenuUI::onWake() {
    Translate();
    TranslateStory();
}

void MenuUI::onStart() {
    // Not in the schema, so it is looked up here, before `offerSwitch` uses it.
    tapTxt = textOf(blk->object(), "TapHint");
    rc = scene().find<RotateCamera>();
    rotSpeedSlider->value = rc->RotationSpeed;
    // Needs `rc`, found above, since the text comes from the camera and not from the slider.
    OnSensChange();
    battlePanel->setActive(false);
    storyPanel->setActive(false);
    start(offerSwitch());
}

/// On the first visit it waits for the tour to end.
Routine MenuUI::offerSwitch() {
    tapTxt->object().setActive(false);
    // The tour clears its captions at 12 seconds and shows the ball at 14, so 16 falls after both.
    // On later visits the ball is hidden after 3.5 seconds, and 4 falls just after that.
    const Seconds delay = PlainPrefs::getInt(savedKeys::menuTourBegun) == 0 ? 16s : 4s;
    co_await delay;
    tapTxt->object().setActive(true);
}

void MenuUI::OnSensChange() {
    rotSpeedTxt->text = rc->speedText();
    // Swaps each point, so "1.5" becomes "1,5" in Spanish.
    ranges::replace(rotSpeedTxt->text, '.', decimalSeparator());
}

void MenuUI::Translate() {
    translate(*battleTxt, menuTexts::battleBlurb);
    translate(*worldTxt, menuTexts::worldBlurb);
    translate(textOf(*battlePanel, "BattleButton"), menuTexts::battle);
    translate(textOf(*battlePanel, "WorldButton"), menuTexts::world);
}

void MenuUI::TranslateStory() {
    translate(textOf(*storyPanel, "Newgame"), menuTexts::newGameBlurb);
    translate(textOf(*storyPanel, "Continue"), menuTexts::continueBlurb);
    translate(textOf(*storyPanel, "New"), menuTexts::newGame);
    translate(textOf(*storyPanel, "Cont"), menuTexts::continueGame);
}

}  // namespace tessaroon
