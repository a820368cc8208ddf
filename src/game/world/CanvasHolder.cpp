/*
 * Drives the overworld display from the player's state. Each frame copies the running flag and the
 * remaining repel time to the screen, and notices when a repel has run out. UseRepel spends one
 * item and sets the player's repel time, which the later frames then follow, while one table
 * describes the three kinds for both spending and counting. Pause claims the player and Resume
 * gives him back, so the two must come in pairs.
 */
#include "world/CanvasHolder.h"

#include <fmt/core.h>
#include <array>

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "core/IAP.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/Translated.h"
#include "core/UIHolder.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "world/movement/FirstPersonController.h"
#include "world/movement/RotateCamera.h"

namespace tessaroon {
namespace {

// Reads 0 until the intro has been shown once; IntroPanel then stores 1.
constexpr std::string_view introSeenKey = "Intro";

// Ties an item's stored name and duration to the display members that belong to it. The pointers
// to members let one loop or one index serve all three kinds.
struct Repel {
    const char* item;
    float seconds;
    Sprite CanvasHolder::*icon;
    Handle<Text> CanvasHolder::*count;
    Handle<Button> CanvasHolder::*use;
};

// The order matters: UseRepel(i) takes row i - 1, so moving a row changes which item a button
// spends.
constexpr auto repels = std::to_array<Repel>({
    {"repel", 60, &CanvasHolder::RepelS, &CanvasHolder::RepelText, &CanvasHolder::RepelUse},
    {"srepel", 120, &CanvasHolder::SRepelS, &CanvasHolder::SRepelText, &CanvasHolder::SRepelUse},
    {"qrepel", 240, &CanvasHolder::QRepelS, &CanvasHolder::QRepelText, &CanvasHolder::QRepelUse},
});

constexpr Translated welcome{
    .en = "Welcome to", .es = "Bienvenidos a", .pt = "Bem-vindo ao", .ko = "에 오신 것을 환영"};

constexpr Translated tapToBegin{.en = "Tap anywhere to begin",
                                .es = "Toque en cualquier lugar para comenzar",
                                .pt = "Toque em qualquer lugar para começar",
                                .ko = "아무 곳 이나 눌러 시작"};

}  // namespace

// The clip, the sprites and the two repel state values are the fields not marked required; the
// state values start from the defaults in the class.
void CanvasHolder::describe(Schema<CanvasHolder>& schema) {
    schema.field("a", &CanvasHolder::a, required);
    schema.field("spray", &CanvasHolder::spray);
    schema.field("RepelText", &CanvasHolder::RepelText, required);
    schema.field("SRepelText", &CanvasHolder::SRepelText, required);
    schema.field("QRepelText", &CanvasHolder::QRepelText, required);
    schema.field("RepelUse", &CanvasHolder::RepelUse, required);
    schema.field("SRepelUse", &CanvasHolder::SRepelUse, required);
    schema.field("QRepelUse", &CanvasHolder::QRepelUse, required);
    schema.field("sensTxt", &CanvasHolder::sensTxt, required);
    schema.field("Invetory", &CanvasHolder::Invetory, required);
    schema.field("RepelStatus", &CanvasHolder::RepelStatus, required);
    schema.field("StorePanel", &CanvasHolder::StorePanel, required);
    schema.field("joystick", &CanvasHolder::joystick, required);
    schema.field("bikeButton", &CanvasHolder::bikeButton, required);
    schema.field("runningMark", &CanvasHolder::runningMark, required);
    schema.field("RepelIMG", &CanvasHolder::RepelIMG, required);
    schema.field("RepelBar", &CanvasHolder::RepelBar, required);
    schema.field("RepelS", &CanvasHolder::RepelS);
    schema.field("SRepelS", &CanvasHolder::SRepelS);
    schema.field("QRepelS", &CanvasHolder::QRepelS);
    schema.field("BadgePanel", &CanvasHolder::BadgePanel, required);
    schema.field("ZirvanPanel", &CanvasHolder::ZirvanPanel, required);
    schema.field("maxRepelTime", &CanvasHolder::maxRepelTime);
    schema.field("repel", &CanvasHolder::repel);
    schema.method("UseRepel", &CanvasHolder::UseRepel);
    schema.method("CheckInventory", &CanvasHolder::CheckInventory);
    schema.method("BadgePanelToggle", &CanvasHolder::BadgePanelToggle);
    schema.method("ZirvanPanelToggle", &CanvasHolder::ZirvanPanelToggle);
    schema.method("OnSensChange", &CanvasHolder::OnSensChange);
    schema.method("Pause", &CanvasHolder::Pause);
    schema.method("Resume", &CanvasHolder::Resume);
}

// The UIHolder must sit on this same object, whereas the player is looked for in the whole scene.
void CanvasHolder::onWake() {
    P = scene().find<Player_Story>();
    ui = object().get<UIHolder>();
}

// Also called directly by onFrame, so it must stay harmless when repeated.
void CanvasHolder::onEnable() {
    CheckInventory();
    ui->UpdateMarketScreen();
}

// A scene without an "IntroPanel" skips the intro. Where there is one, it is played the first time
// and destroyed on later visits.
void CanvasHolder::onStart() {
    rc = scene().find<RotateCamera>();
    const Handle<Object> panel = scene().findNamed("IntroPanel");
    if (!panel) return;
    if (PlainPrefs::getInt(introSeenKey) == 0) {
        start(IntroPanel(panel));
    } else {
        panel->destroy();
    }
}

void CanvasHolder::onFrame() {
    // A battle may have paid gold while the display was away.
    const bool shown = ui->regScreen->active();
    // Refreshes only on the change from hidden to shown. Because wasShown starts out true, a
    // screen visible in the first frame does not cause a second refresh.
    if (shown && !wasShown) onEnable();
    wasShown = shown;

    runningMark->setActive(P->FP->running);
    // With a 120 second repel and 30 seconds left the bar is filled to 0.25. The maximum starts at
    // 1 and UseRepel sets it to 60, 120 or 240, so those values never make the divisor zero.
    if (RepelStatus->active()) RepelBar->fill = P->RepelTime / maxRepelTime;
    if (P->RepelTime > 0) {
        repel = true;
    } else if (std::exchange(repel, false)) {
        // The exchange clears the flag as it reads it, so the closing animation and RepelOff start
        // once for each repel and not in every frame without one.
        RepelStatus->get<Animator>()->play("RepelOut");
        start(RepelOff());
    }
}

// Relies on the order of the panel's children: 0 holds the welcome text and 2 the prompt. The
// panel takes taps only after two seconds, together with the prompt.
Routine CanvasHolder::IntroPanel(Handle<Object> panel) {
    joystick->setActive(false);
    panel->child(0)->get<Text>()->text = welcome.text();
    // Stored before the wait, so leaving during those two seconds still counts as having seen the
    // intro.
    PlainPrefs::setInt(introSeenKey, 1);
    co_await 2s;
    panel->child(2)->get<Text>()->text = tapToBegin.text();
    panel->get<Image>()->tapTarget = true;
    panel->get<Button>()->setEnabled(true);
}

// Does nothing but refresh the counts if the number is out of range, none of that kind is held, or
// a repel is still running. For example, 2 picks row 1, "srepel", and gives 120 seconds.
void CanvasHolder::UseRepel(int i) {
    const bool known = i >= 1 && i <= std::ssize(repels);
    // The range has to be tested first, as the short circuit keeps at() from throwing on a number
    // such as 0 or 4.
    if (known && IAP::GetDataInt(repels.at(i - 1).item) >= 1 && P->RepelTime <= 0) {
        const Repel& used = repels.at(i - 1);
        IAP::AddPlayerData(used.item, -1);
        RepelStatus->setActive(true);
        RepelStatus->get<Animator>()->play("RepelIn");
        RepelIMG->sprite = this->*used.icon;
        Invetory->setActive(false);
        joystick->setActive(true);
        // Both get the same value so that the bar starts full, whatever kind was used before.
        P->RepelTime = maxRepelTime = used.seconds;
        // Set at once, without waiting for the next frame, so that a RepelOff still pending from
        // the previous repel sees the new one.
        repel = true;
        a->playOnce(spray);
    }
    // Runs after a refusal too, so the counts and buttons match the stored inventory either way.
    CheckInventory();
}

Routine CanvasHolder::RepelOff() {
    co_await 1s;
    // The second of waiting leaves time for "RepelOut". If another repel was used meanwhile, the
    // flag is set again and the status stays visible.
    if (!repel) RepelStatus->setActive(false);
}

// Takes the counts afresh from the stored data, so it has to be called after a change to them.
// With none held the text is "x 0" and the button cannot be pressed.
void CanvasHolder::CheckInventory() {
    for (const Repel& kind : repels) {
        const int held = IAP::GetDataInt(kind.item);
        (this->*kind.count)->text = fmt::format("x {}", held);
        (this->*kind.use)->interactable = held > 0;
    }
    bikeButton->object().setActive(true);
}

// The flag, not the animator, remembers the state. It starts closed, so the first call opens the
// panel.
void CanvasHolder::BadgePanelToggle() {
    badgesOpen = !badgesOpen;
    BadgePanel->play(badgesOpen ? "BadgeOpen" : "BadgeClose");
}

void CanvasHolder::ZirvanPanelToggle() {
    partyOpen = !partyOpen;
    ZirvanPanel->play(partyOpen ? "PPOpen" : "PPClose");
}

// Only updates the label from the camera's own text; it does not set the speed.
void CanvasHolder::OnSensChange() {
    sensTxt->text = rc->speedText();
}

// If a sequence already has the player, the claim fails and the pause screen stays shut. Otherwise
// the claim is held until Resume.
void CanvasHolder::Pause() {
    if (!P->claim()) return;
    P->allowWalking(false);
    ui->pauseScreen->setActive(true);
    // The slider is set from the camera's current speed each time, so it opens at the value in
    // use.
    ui->pauseScreen->getBelow<Slider>()->value = rc->RotationSpeed;
    OnSensChange();
}

void CanvasHolder::Resume() {
    // Without this test, a call while not paused would release a claim that belongs to some other
    // sequence.
    if (!ui->pauseScreen->activeSelf()) return;
    ui->pauseScreen->setActive(false);
    P->allowWalking(true);
    P->release();
}

}  // namespace tessaroon
