/*
 * Plays the trailer as one chain of routines started by onStart(). X() awaits each scene in turn
 * and covers the screen after all but the last; every scene then rearranges its objects behind the
 * cover and clears it itself. The captions and sets are reused, so a scene relies on what the one
 * before it left shown or hidden. The opponent's health is kept here and passed on to the bar.
 */
#include "story/Movie1.h"

#include <algorithm>
#include <initializer_list>

#include "animation/Animator.h"
#include "battle/BadgePopUp.h"
#include "battle/Barscript.h"
#include "battle/CurrentHealth.h"
#include "core/Fades.h"
#include "core/Labels.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/movement/Activity.h"

namespace tessaroon {
namespace {

constexpr float fullHealth = 100;
constexpr float firstBlow = 50;

// Each handle is dereferenced unchecked, so none in the list may be empty.
void show(std::initializer_list<Handle<Object>> objects) {
    for (const Handle<Object>& each : objects) each->setActive(true);
}

void hide(std::initializer_list<Handle<Object>> objects) {
    for (const Handle<Object>& each : objects) each->setActive(false);
}

}  // namespace

void Movie1::describe(Schema<Movie1>& schema) {
    schema.field("blk", &Movie1::blk, required);
    schema.field("txt", &Movie1::txt, required);
    schema.field("txt2", &Movie1::txt2, required);
    schema.field("bttleTxt", &Movie1::bttleTxt, required);
    schema.field("DezihorkAnim", &Movie1::DezihorkAnim, required);
    schema.field("cam1", &Movie1::cam1, required);
    schema.field("gb", &Movie1::gb, required);
    schema.field("c", &Movie1::c, required);
    schema.field("myhb", &Movie1::myhb, required);
    schema.field("enemyhb", &Movie1::enemyhb, required);
    schema.field("four", &Movie1::four, required);
    schema.field("end", &Movie1::end, required);
    schema.field("endTxt", &Movie1::endTxt, required);
    schema.field("endTxt2", &Movie1::endTxt2, required);
    schema.field("hotrim", &Movie1::hotrim, required);
    schema.field("BadgeWinnerPref", &Movie1::BadgeWinnerPref, required);
    schema.field("regScreen", &Movie1::regScreen, required);
    schema.field("DrennikHealth", &Movie1::DrennikHealth, required);
    schema.field("RockBadge", &Movie1::RockBadge, required);
    schema.field("Badge1", &Movie1::Badge1, required);
    schema.field("canvas", &Movie1::canvas, required);
    schema.field("bar", &Movie1::bar, required);
    schema.field("maxVal", &Movie1::maxVal);
    schema.field("currentVal", &Movie1::currentVal);
    schema.method("X", &Movie1::X);
    schema.method("CH", &Movie1::CH);
    schema.method("Initialize", &Movie1::Initialize);
}

// The limit is the maximum in force at the time of the call, so a new maximum has to be set first.
// With a maximum of 100, a value of 120 becomes 100 and -5 becomes 0.
void Movie1::CurrentVal(float value) {
    currentVal = std::clamp(value, 0.0F, maxVal);
    bar->Value(currentVal);
}

// Leaves the current value as it is, even if it is above the new maximum; Initialize() follows up
// with CurrentVal(), which clamps it.
void Movie1::MaxVal(float value) {
    maxVal = value;
    bar->MaxValue = value;
}

// Writes the fields directly, because the clamping setter would still measure the new health
// against the old maximum.
void Movie1::CH(float mx_health) {
    maxVal = mx_health;
    currentVal = mx_health;
    Initialize();
}

// The maximum goes first, since CurrentVal() clamps against it.
void Movie1::Initialize() {
    MaxVal(maxVal);
    CurrentVal(currentVal);
}

// Clears away what later scenes bring in before the film starts.
void Movie1::onStart() {
    hide({txt->object(), bttleTxt->object(), regScreen, four, end});
    start(X());
}

Routine Movie1::X() {
    co_await flight();
    co_await fadeOutToBlack(blk, 1s);
    co_await battle();
    co_await fadeOutToBlack(blk, 1s);
    co_await chat();
    co_await fadeOutToBlack(blk, 1s);
    co_await award();
    co_await fadeOutToBlack(blk, 1s);
    co_await ending();
}

Routine Movie1::flight() {
    blk->fadeTo(0, 1s);
    showActivity(*DezihorkAnim, "Fly", true);
    co_await 1s;
    show({txt->object()});
    co_await 6s;
}

Routine Movie1::battle() {
    // The cover is recoloured while it fills the screen, so the battle opens out of white.
    blk->color = colors::white;
    blk->fadeTo(0, 1s);
    hide({txt->object(), cam1});
    show({bttleTxt->object(), gb, myhb, enemyhb});
    showCaption(*txt2, "Battle other vandra monsters!");
    CH(fullHealth);
    co_await 1.5s;
    // Takes the bar from 100 to 50 in one step.
    CurrentVal(CurrentVal() - firstBlow);
    // Started without being awaited, so the three hits begin 1 second apart however long each one
    // runs.
    start(DrennikHealth->BodyDamage());
    co_await 1s;
    start(DrennikHealth->BodyDamage());
    co_await 1s;
    txt2->fadeTo(0, 1s);
    start(DrennikHealth->BodyDamage());
    co_await 1.5s;
}

// Takes down the battle's set and health bars before the cover clears.
Routine Movie1::chat() {
    hide({gb, bttleTxt->object(), txt->object(), txt2->object(), myhb, enemyhb});
    show({c});
    blk->fadeTo(0, 1s);
    co_await 0.6s;
    object().get<Animator>()->play("testcam");
    showCaption(*txt, "Chat with other vandra monsters!");
    co_await 5s;
    txt->fadeTo(0, 1s);
    show({hotrim});
    co_await 4s;
    hide({txt->object()});
    // The caption was faded to nothing; its opacity is restored only after it is hidden, so it
    // doesn't flash up again.
    txt->setAlpha(1);
}

// The pop-up shows for 5 seconds and gets 1 more for its closing animation. Only then does the
// badge's picture go into Badge1, whose animation is played by an Animator further up.
Routine Movie1::award() {
    blk->fadeTo(0, 1s);
    show({regScreen, four});
    showCaption(*bttleTxt, "... and earn badges!");
    const Handle<Object> popUp =
        spawnBadgePopUp(BadgeWinnerPref, canvas->object(), "Rock", RockBadge);
    co_await 5s;
    popUp->get<Animator>()->play("BadgeDelete");
    bttleTxt->fadeTo(0, 1s);
    co_await 1s;
    Badge1->sprite = RockBadge;
    Badge1->object().getAbove<Animator>()->play("BigScale1");
    co_await 3s;
}

// X() adds no fade after this scene, so the end screen stays up.
Routine Movie1::ending() {
    hide({c, bttleTxt->object(), regScreen, four});
    show({end});
    blk->fadeTo(0, 1s);
    co_await 1s;
    show({endTxt, endTxt2});
}

}  // namespace tessaroon
