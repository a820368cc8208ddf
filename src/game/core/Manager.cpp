/*
 * Opens an outdoor scene and brings its badges, return spot, party health and music in line with
 * what was saved. The return spot is kept per scene: restoreReturnSpot reads it at the start, and
 * Sync writes it whenever another spot is chosen. The routines for the evolution station, the
 * computer and the mart belong to the same class and share its handles to the player and the UI.
 * They also share the closing flag, which keeps a second closing from starting while one is under
 * way.
 */
#include "core/Manager.h"

#include "Services.h"
#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "battle/Leaders.h"
#include "battle/ZirvanHolder.h"
#include "core/Ads.h"
#include "core/Fades.h"
#include "core/Loader.h"
#include "core/OutdoorScenes.h"
#include "core/Platform.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "core/UIHolder.h"
#include "creatures/Party.h"
#include "creatures/SpeciesRecord.h"
#include "render/Model.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "screens/PanelSync.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/Areas.h"

namespace tessaroon {

// The strings are the names by which fields and methods are registered, so they have to stay in
// step with whatever refers to them by name. Fields marked required are used below without a null
// check.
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
    schema.field("evolutionStage", &Manager::evolutionStage, required);
    schema.field("evolvingFigure", &Manager::evolvingFigure, required);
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
    // Other scenes leave the saved number alone, so it keeps pointing to the outdoor scene visited
    // last.
    if (const OutdoorScene* outdoors = outdoorScene(scene().name())) {
        PlainPrefs::setInt(savedKeys::lastScene, outdoors->number);
    }
}

void Manager::onStart() {
    // The calls further down dereference these handles without a check, so the lookups must come
    // first.
    p = scene().find<Player_Story>();
    ui = scene().find<UIHolder>();
    ps = scene().find<PanelSync>();
    AST = scene().find<Audio_Story>();

    // The cover is activated before the opening fade is started on it.
    ui->blk->object().setActive(true);
    openFromCover(*ui->blk);
    ui->ratePanel->setActive(false);
    CheckBadges();
    restoreReturnSpot();
    CheckRosterHealth();
    MusicChecker();
}

void Manager::restoreReturnSpot() {
    // The default spawn stands in any scene that is not in the outdoor table, because the function
    // returns early there.
    CenterReturnSpot = p->defaultSpawn;
    const OutdoorScene* outdoors = outdoorScene(scene().name());
    if (!outdoors) return;
    const std::string key = outdoors->key(savedKeys::returnSpot);
    // Scenes 2 to 5 get "CenterReturn" written as their spot on the first visit. Scene 1 gets no
    // such default, so its key may still be empty when it is passed to spotNamed.
    if (!outdoors->isFirst() && PlainPrefs::getString(key).empty()) {
        PlainPrefs::setString(key, "CenterReturn");
    }
    CenterReturnSpot = p->spotNamed(PlainPrefs::getString(key));
}

void Manager::CheckBadges() {
    for (const GymBadge& badge : gymBadges()) {
        if (badge.won()) badge.show(*ui);
    }
    // Running is tied to the rock badge. The button is only ever hidden here, not shown again, so
    // a badge won later does not bring it back through this method.
    if (!rockBadge().won()) ui->runButton->object().setActive(false);
}

void Manager::CheckRosterHealth() {
    // One member still standing is enough to leave the whole party as it is.
    if (!partyWipedOut(p->Slot)) return;
    for (const std::string& species : partyMembers(p->Slot)) SpeciesRecord(species).heal();
    // Called after the healing, so that it works with the new health.
    ps->CheckHealth();
}

void Manager::MusicChecker() {
    // Without a known last area, the source plays the clip it already has.
    if (const StoryArea* area = findArea(PlainPrefs::getString(savedKeys::lastArea))) {
        playMusic(area->music);
    } else {
        BackGroundAudio->play();
    }
}

void Manager::playMusic(SoundClip Audio_Story::*clip) {
    // clip is a pointer to a member of the audio holder, so an area can name its music without
    // owning a sound. AST supplies the actual clip.
    BackGroundAudio->clip = *AST.*clip;
    BackGroundAudio->play();
}

void Manager::Sync(const std::string& n) {
    current = n;
    // The spot changes for this visit in any scene, but it is saved only in an outdoor one, under
    // the key that restoreReturnSpot reads.
    CenterReturnSpot = p->spotNamed(n);
    if (const OutdoorScene* outdoors = outdoorScene(scene().name())) {
        PlainPrefs::setString(outdoors->key(savedKeys::returnSpot), n);
    }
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
    // "Rate" is the only request acted on. Any other string is ignored, and the address comes from
    // the settings, not from the argument.
    if (s != "Rate") return;
    openWebPage(services().settings.storePage);
    PlainPrefs::setInt("Rated", 1);
}

void Manager::Quit() {
    // The position is saved while the player's scene is still in place, before the load that
    // replaces it.
    p->SavePosition();
    Ads::Interstitial_Story();
    Loader::Load("One");
}

}  // namespace tessaroon
