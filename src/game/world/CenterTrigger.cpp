/*
 * Plays the healing at the counter. SequenceZone claims the player and starts T, which has the
 * nurse greet him, lets Checker show the party one by one, restores it, and then releases him
 * before the farewell is over.
 */
#include "world/CenterTrigger.h"

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/Translated.h"
#include "core/UIHolder.h"
#include "render/Painted.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "screens/PanelSync.h"
#include "ui/Text.h"
#include "world/ImageHolder.h"
#include "world/movement/Activity.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {

void CenterTrigger::describe(Schema<CenterTrigger>& schema) {
    schema.field("s", &CenterTrigger::s, required);
    schema.field("nurseAnim", &CenterTrigger::nurseAnim, required);
    schema.field("slotSound", &CenterTrigger::slotSound);
    schema.field("healSound", &CenterTrigger::healSound);
    schema.method("Checker", &CenterTrigger::Checker);
    schema.method("T", &CenterTrigger::T);
}

// Slots count from 1 and the arrays from 0. A number out of range or an empty party slot changes
// nothing and makes no sound.
void CenterTrigger::Checker(int slot) {
    if (!isPartySlot(slot) || p->Slot.at(slot - 1).empty()) return;
    s.at(slot - 1)->material = ImageHolder::materialOf(p->Slot.at(slot - 1));
    M->SFX->playOnce(slotSound);
}

Routine CenterTrigger::nurseTalks() {
    showActivity(*nurseAnim, "Talk", true);
    co_await 1s;
    showActivity(*nurseAnim, "Talk", false);
}

// The controller is switched off for the greeting and the machine, and must be switched on again
// before the release.
Routine CenterTrigger::T() {
    p->FP->setEnabled(false);
    // Other stored languages have no greeting, and see the last line again.
    constexpr Translated greeting{.en = "Hello! Hold on just a second!",
                                  .es = "¡Hola! ¡Cabo en sólo un segundo!"};
    ui->say(LanguageIndex::stored() == 0 ? std::string(greeting.en)
                                         : greeting.byStoredLanguageOr(ui->GuiderText->text));
    co_await nurseTalks();
    co_await 1s;
    for (int slot = 1; slot <= std::ssize(s); ++slot) {
        Checker(slot);
        // The wait applies to empty slots too, so this part lasts equally long for a party of one
        // and a full one.
        co_await 1s;
    }

    p->RestoreAll();
    M->SFX->playOnce(healSound);
    p->FP->setEnabled(true);
    p->release();
    p->ps->refresh();
    ui->say("Here you go, they're all set!");
    co_await nurseTalks();
    co_await 1.5s;
    ui->hush();
    // Puts the empty-slot material back for the next visit. This needs an ImageHolder on the same
    // object as the trigger.
    for (const auto& slot : s) slot->material = object().get<ImageHolder>()->_mat;
}

}  // namespace tessaroon
