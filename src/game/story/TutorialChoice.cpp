// The tutorial from its opening to the choice of a starter.

#include "animation/Animator.h"
#include "creatures/Party.h"
#include "physics/Physics.h"
#include "render/Camera.h"
#include "render/Painted.h"
#include "scene/Scene.h"
#include "story/SchoolAnims.h"
#include "story/Starters.h"
#include "story/Tutorial.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/helpers/Aud.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {

namespace {

// Measured in world units from the camera; a ball further away counts as not seen.
constexpr float sightReach = 6;
// Counts only time spent with something other than a ball in sight.
constexpr float secondsBeforeHint = 7;
constexpr Translated lookHint{.en = "Look at the capsoras to chose a vandrel.",
                              .es = "Mira el capsoras para elegir un vandrel.",
                              .pt = "Olhe para o capsoras para escolher um vandrel.",
                              .ko = "capsoras를 선택 하 여 vandrel을 보세요."};

/// What is near and in the middle of the view, or null.
const Object* objectInSight(Physics& physics) {
    const Transform& eye = Camera::main()->transform();
    const auto hit = physics.raycast(eye.position(), eye.forward(), sightReach);
    return hit ? hit->object : nullptr;
}

}  // namespace

Routine Tutorial::One() {
    co_await 1s;
    Dialogue(1, true);
    co_await 7s;
    Dialogue(2, false);
    co_await 1s;
    SA->triggerAll("look");
    co_await 6s;

    ClearText();
    ui->joystick->setActive(true);
    one->setActive(true);
    fp->setEnabled(true);
    co_await 6s;
    one->child(0)->setActive(false);
    one->child(1)->setActive(true);
    co_await 6s;

    removeBlockers();
    one->setActive(false);
    arr->setActive(true);
}

void Tutorial::removeBlockers() {
    for (const char* name : {"blocker", "blocker2"}) {
        // A blocker that is not in the scene is simply passed over.
        if (const Handle<Object> blocker = scene().findNamed(name)) blocker->destroy();
    }
}

Routine Tutorial::Two() {
    arr->setActive(false);
    StopPlayer();
    co_await 1s;
    Dialogue(3, true);
    co_await 4s;
    // Started on its own rather than awaited, so this routine ends while the choice goes on.
    start(PickVandrel());
}

// Looks along the view once a frame until ChoseVandrel sets the flag. A ball in sight opens its
// preview, any other object closes it, and with nothing in reach the preview stays as it was.
Routine Tutorial::PickVandrel() {
    const Starter* shown = nullptr;
    bool lookedAt = false;
    float timeBeforeLookingAtBall = 0;
    sight->setActive(true);
    while (!choseZRV) {
        const Object* seen = objectInSight(service<Physics>());
        if (seen && seen->hasTag("Zirvan")) {
            lookedAt = true;
            ClearText();
            showPreview(true);
            // Follows the gaze, so when the button is pressed it holds the ball last looked at.
            currentZirvan = seen->name;
            const Starter* starter = findStarter(currentZirvan);
            // Presenting only on a change keeps the cry from starting anew every frame.
            if (starter && starter != shown) present(*starter);
            shown = starter;
        } else if (seen) {
            // Forgetting the last starter makes a second look at the same ball present it again.
            shown = nullptr;
            showPreview(false);
            timeBeforeLookingAtBall += deltaTime();
            if (!lookedAt && timeBeforeLookingAtBall > secondsBeforeHint)
                ui->cc->text = lookHint.text();
        }
        co_await nextFrame;
    }
    sight->setActive(false);
    co_await takeStarter();
}

void Tutorial::showPreview(bool shown) {
    // The choose button comes and goes with the preview, so it is hidden while the player looks at
    // something else.
    for (const Handle<Object>& part : {chooseBtn, tex, rendCam}) part->setActive(shown);
}

// The starter's record holds member pointers, so one table entry selects the model and backdrop
// here, the icon in the screen and the cry in the sounds. All models are hidden first, which
// leaves exactly one showing.
void Tutorial::present(const Starter& starter) {
    for (const Handle<Object>& model : {jawu, kruf, kibre}) model->setActive(false);
    (this->*starter.preview)->setActive(true);
    mR->material = this->*starter.backdrop;
    pkText->text = starter.element.text();
    pkIMG->sprite = (*ui).*starter.icon;
    a->PlaySFX((*aS).*starter.cry);
}

Routine Tutorial::takeStarter() {
    showPreview(false);
    removeBall(currentZirvan);
    // Stored before the first wait, so the choice is already saved while the professor is still
    // speaking.
    saveParty(ledBy(savedParty(), currentZirvan));
    co_await 1s;
    Dialogue(4, true);
    co_await 4s;
    GoPlayer();
    arr->setActive(true);
    Vec3 overSeat = seat->position();
    // Only the arrow's place on the floor plan changes: with the seat at (3, 0, 5) and the arrow
    // at height 2, it goes to (3, 2, 5).
    overSeat.y = arr->transform().position().y;
    arr->transform().setPosition(overSeat);
}

void Tutorial::removeBall(std::string_view species) {
    // The ball's object is named after the species with a "B" added, such as "JawubekB". Its
    // parent is destroyed, and everything under that goes too; a missing ball is ignored.
    if (const Handle<Object> ball = scene().findNamed(std::string(species) + "B"))
        ball->parent()->destroy();
}

}  // namespace tessaroon
