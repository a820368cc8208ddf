#include "core/Manager.h"

#include "Services.h"
#include "audio/AudioSource.h"
#include "battle/Leaders.h"
#include "battle/ZirvanHolder.h"
#include "core/Ads.h"
#include "core/Loader.h"
#include "core/OutdoorScenes.h"
#include "core/Platform.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/UIHolder.h"
#include "creatures/Party.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "screens/PanelSync.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/Areas.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {

void Manager::describe(Schema<Manager>& schema) {
    schema.field("PH", &Manager::PH);
    schema.field("canvas", &Manager::canvas, required);
    schema.field("CenterReturnSpot", &Manager::CenterReturnSpot);
    schema.field("TownNotifierText", &Manager::TownNotifierText, required);
    schema.field("LJoystick", &Manager::LJoystick, required);
    schema.field("DLight", &Manager::DLight);
    schema.field("BadgeWinnerPref", &Manager::BadgeWinnerPref, required);
    schema.field("Notifier", &Manager::Notifier, required);
    schema.field("BackGroundAudio", &Manager::BackGroundAudio, required);
    schema.field("SFX", &Manager::SFX, required);
    schema.field("current", &Manager::current);
    schema.field("CenterGO", &Manager::CenterGO);
    schema.field("MartGO", &Manager::MartGO);
    schema.field("evolvingImage", &Manager::evolvingImage, required);
    schema.method("CheckBadges", &Manager::CheckBadges);
    schema.method("CheckRosterHealth", &Manager::CheckRosterHealth);
    schema.method("MusicChecker", &Manager::MusicChecker);
    schema.method("Sync", &Manager::Sync);
    schema.method("Com", &Manager::Com);
    schema.method("LogOn", &Manager::LogOn);
    schema.method("LogOff", &Manager::LogOff);
    schema.method("Prompt", &Manager::Prompt);
    schema.method("PromptOff", &Manager::PromptOff);
    schema.method("Dude", &Manager::Dude);
    schema.method("Dude2", &Manager::Dude2);
    schema.method("TextFree", &Manager::TextFree);
    schema.method("URLOpener", &Manager::URLOpener);
    schema.method("Quit", &Manager::Quit);
    schema.method("Wizard", &Manager::Wizard);
    schema.method("OpenEvoPanel", &Manager::OpenEvoPanel);
    schema.method("CheckEvolution", &Manager::CheckEvolution);
    schema.method("LeaveW", &Manager::LeaveW);
}

void Manager::onWake() {
    if (const OutdoorScene* outdoors = outdoorScene(scene().name())) {
        PlainPrefs::setInt("Scene", outdoors->number);
    }
}

void Manager::onStart() {
    p = scene().find<Player_Story>();
    ui = scene().find<UIHolder>();
    ps = scene().find<PanelSync>();
    AST = scene().find<Audio_Story>();

    ui->blk->object().setActive(true);
    ui->blk->setAlpha(1);
    ui->blk->fadeTo(0, 1s);
    ui->ratePanel->setActive(false);
    CheckBadges();
    restoreReturnSpot();
    CheckRosterHealth();
    MusicChecker();
}

void Manager::restoreReturnSpot() {
    CenterReturnSpot = p->defaultSpawn;
    const OutdoorScene* outdoors = outdoorScene(scene().name());
    if (!outdoors) return;
    const std::string key = outdoors->key("Spot");
    if (!outdoors->isFirst() && PlainPrefs::getString(key).empty()) {
        PlainPrefs::setString(key, "CenterReturn");
    }
    CenterReturnSpot = p->spotNamed(PlainPrefs::getString(key));
}

void Manager::CheckBadges() {
    for (const GymBadge& badge : gymBadges()) {
        if (badge.won()) badge.show(*ui);
    }
    if (!rockBadge().won()) ui->runButton->object().setActive(false);
}

void Manager::CheckRosterHealth() {
    if (!partyWipedOut(p->Slot)) return;
    for (const std::string& species : partyMembers(p->Slot)) SpeciesRecord(species).heal();
    ps->CheckHealth();
}

void Manager::MusicChecker() {
    if (const StoryArea* area = findArea(PlainPrefs::getString("Place"))) {
        playMusic(area->music);
    } else {
        BackGroundAudio->play();
    }
}

void Manager::playMusic(SoundClip Audio_Story::*clip) {
    BackGroundAudio->clip = *AST.*clip;
    BackGroundAudio->play();
}

void Manager::Sync(const std::string& n) {
    current = n;
    CenterReturnSpot = p->spotNamed(n);
    if (const OutdoorScene* outdoors = outdoorScene(scene().name())) {
        PlainPrefs::setString(outdoors->key("Spot"), n);
    }
}

void Manager::Com() {
    ui->computerScreen->setActive(!ui->computerScreen->activeSelf());
}

Routine Manager::fadeScreen(Handle<Object> screen, bool shown) {
    ui->fadeToBlack(0.4s);
    co_await 0.5s;
    screen->setActive(shown);
    p->allowWalking(!shown);
    ui->blk->fadeTo(0, 1s);
}

bool Manager::beginClosing(const Object& screen) {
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
    ui->fadeToBlack(1s);
    co_await 1s;
    ui->marketScreen->setActive(false);
    ui->blk->fadeTo(0, 0.5s);
    co_await 0.5s;
    ui->say("Clerk", "Have a great day!");
    finishClosing();
    co_await 3s;
    ui->hush();
}

void Manager::Dude() {
    ui->say("Dude", "Brr... Im so cold!");
}

void Manager::Dude2() {
    ui->say("Dude", "Nom Nom");
}

void Manager::TextFree() {
    ui->GuiderText->text.clear();
}

void Manager::URLOpener(const std::string& s) {
    if (s != "Rate") return;
    openWebPage(services().settings.storePage);
    PlainPrefs::setInt("Rated", 1);
}

void Manager::Quit() {
    p->SavePosition();
    Ads::Interstitial_Story();
    Loader::Load("One");
}

}  // namespace tessaroon
