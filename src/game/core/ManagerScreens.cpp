/*
 * Opens and closes the screens of the computer and the mart. Opening has to win the player's claim
 * first, and closing has to pass beginClosing, so repeated presses do nothing. Each closing ends
 * in finishClosing, which lets the next one in.
 */
#include <utility>

#include "core/Fades.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "scene/Object.h"
#include "screens/PanelSync.h"
#include "ui/Image.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {

void Manager::Com() {
    ui->computerScreen->setActive(!ui->computerScreen->activeSelf());
}

Routine Manager::fadeScreen(Handle<Object> screen, bool shown) {
    startFadeToBlack(*ui->blk, 0.4s);
    // Slightly longer than the 0.4 s fade, so the screen changes while everything is black.
    co_await 0.5s;
    screen->setActive(shown);
    p->allowWalking(!shown);
    ui->blk->fadeTo(0, 1s);
}

bool Manager::beginClosing(const Object& screen) {
    // The screen is tested first, so a closed one leaves the flag untouched. The exchange sets the
    // flag and tells whether it was set before.
    return screen.active() && !std::exchange(closing, true);
}

void Manager::finishClosing() {
    closing = false;
    p->allowWalking(true);
    p->release();
}

Routine Manager::LogOn() {
    if (!p->claim()) co_return;
    p->FP->setEnabled(false);
    co_await fadeScreen(ui->computerScreen, true);
}

Routine Manager::LogOff() {
    if (!beginClosing(*ui->computerScreen)) co_return;
    co_await fadeScreen(ui->computerScreen, false);
    finishClosing();
    ps->refresh();
}

Routine Manager::Prompt() {
    if (!p->claim()) co_return;
    p->FP->setEnabled(false);
    ui->say("Clerk", "Hello");
    co_await 1s;
    ui->hush();
    co_await fadeScreen(ui->marketScreen, true);
}

Routine Manager::PromptOff() {
    if (!beginClosing(*ui->marketScreen)) co_return;
    co_await fadeOutToBlack(ui->blk, 1s);
    ui->marketScreen->setActive(false);
    ui->blk->fadeTo(0, 0.5s);
    co_await 0.5s;
    ui->say("Clerk", "Have a great day!");
    // The player is released before the three seconds of farewell, so he can walk off while it is
    // still shown.
    finishClosing();
    co_await 3s;
    ui->hush();
}

}  // namespace tessaroon
