/*
 * Asks the player about the rubble in a panel shared through the UI holder, and remembers a
 * clearing in the preferences. sequence() holds the player, opens the panel and ends at once; the
 * hold lasts until a button leads to Dismiss(), directly or through V().
 */
#include "story/DebrisChecker.h"

#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/UIHolder.h"
#include "scene/Schema.h"
#include "ui/Button.h"

namespace tessaroon {
namespace {

constexpr std::string_view clearedKey = "Debris1";

}  // namespace

void DebrisChecker::describe(Schema<DebrisChecker>& schema) {
    schema.method("V", &DebrisChecker::V);
    schema.method("Dismiss", &DebrisChecker::Dismiss);
}

void DebrisChecker::onWake() {
    SequenceZone::onWake();
    if (PlainPrefs::getInt(clearedKey) <= 0) return;
    setEnabled(false);
    object().destroy();
}

Routine DebrisChecker::sequence() {
    p->allowWalking(false);
    ui->debrisPanel->setActive(true);
    bind("Yes", "V").interactable = false;
    bind("No", "Dismiss");
    co_return;
}

// Replaces the whole press list instead of adding to it, so a press calls this obstacle alone,
// whatever the button was bound to before.
Button& DebrisChecker::bind(std::string_view buttonName, std::string method) {
    Button& button = *ui->debrisPanel->child("Popup")->child(buttonName)->get<Button>();
    button.onPress.list = {{object(), std::move(method), {}}};
    return button;
}

void DebrisChecker::V() {
    Dismiss();
    PlainPrefs::setInt(clearedKey, 1);
    object().destroy();
}

// The check on the panel makes a second call do nothing, so the player is released once per
// opening.
void DebrisChecker::Dismiss() {
    if (!ui->debrisPanel->activeSelf()) return;
    ui->debrisPanel->setActive(false);
    p->allowWalking(true);
    p->release();
}

}  // namespace tessaroon
