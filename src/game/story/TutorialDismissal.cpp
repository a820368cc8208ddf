// The tutorial while the player is in his seat.

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "battle/MoveList_Story.h"
#include "creatures/Zirvan.h"
#include "scene/Scene.h"
#include "story/SchoolAnims.h"
#include "story/Starters.h"
#include "story/Tutorial.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/helpers/Aud.h"
#include "world/movement/FirstPersonController.h"
#include "world/movement/RotateCamera.h"

namespace tessaroon {

namespace {

// Places in SchoolAnims::anims.
constexpr size_t firstStudent = 1;
// Lies above firstStudent, so dismiss hides him together with the other students.
constexpr size_t rival = 2;

constexpr float cheerVolume = 0.5F;
constexpr float openDoorYaw = -110;

}  // namespace

Routine Tutorial::Three() {
    // Tested before the zone is destroyed, so arriving at the seat too early leaves the zone in
    // place for a later visit.
    if (!choseZRV) co_return;
    if (const Handle<Object> seatZone = scene().findNamed("OBJ2")) seatZone->destroy();
    arr->setActive(false);
    player->setPosition(seat->position());
    player->object().get<RotateCamera>()->Reset(seat->eulerAngles().y);
    StopPlayer();
    co_await 2s;

    co_await rivalPicks();
    co_await cheer();
    co_await dismiss();

    animate("Varrow", "VarrowIdle");
    // Has no timed clear, so it stays until another step changes the caption.
    ui->cc->text = "Leave the classroom";
    GoPlayer();
    if (skip) clock().scale = 1;
}

Routine Tutorial::rivalPicks() {
    Dialogue(5, true);
    co_await 4s;
    Dialogue(6, true);
    co_await 2s;
    SA->anims.at(rival)->trigger("getup");
    co_await 4.3s;
    if (const Starter* starter = findStarter(currentZirvan)) {
        // The rival takes the species that beats the player's. The name is kept in ML, where
        // CheckEnemyZirvan reads it once the battle starts, and that ball leaves the table as
        // well.
        ML->CurrentEnemyZirvan = starter->beatenBy;
        removeBall(starter->beatenBy);
    }
    ML->EnemyLevel = Zirvan::startingLevel;
    co_await 7s;
}

Routine Tutorial::cheer() {
    Dialogue(7, true);
    co_await 4s;
    Dialogue(8, false);
    co_await 4s;
    Dialogue(9, false);
    fp->setEnabled(true);
    co_await nextFrame;  // A controller that was never enabled finds its animator only now.
    start(fp->RaiseHand());
    // The player joins the group just for this gesture, so that the common trigger reaches him
    // too.
    SA->Add(fp->anim);
    SA->triggerAll("raise");
    a->sfx->volume = cheerVolume;
    a->PlaySFX(yeah);
    co_await 4s;
    a->sfx->volume = 1;
    // He has to leave the group before dismiss, which triggers its members one by one and then
    // hides the students' objects.
    SA->remove(fp->anim);
}

Routine Tutorial::dismiss() {
    Dialogue(10, false);
    co_await 2.5s;
    for (const Handle<Animator>& each : SA->anims) {
        each->trigger(SA->drawn(each) ? "raise2" : "raise1");
        // Staggers the gestures: ten members would take 3 s.
        co_await 0.3s;
    }
    ui->blk->fadeTo(1, 1s);
    ClearText();
    // One second for the fade and one of full black; the students vanish and the door swings open
    // behind it.
    co_await 2s;

    // The entry at place 0 is left visible.
    for (size_t i = firstStudent; i < SA->anims.size(); ++i)
        SA->anims[i]->object().setActive(false);
    scene().findNamed("DoorR")->transform().setLocalRotation(fromEuler({0, openDoorYaw, 0}));
    ui->blk->fadeTo(0, 1s);
    co_await 1s;
}

}  // namespace tessaroon
