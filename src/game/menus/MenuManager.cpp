/*
 * Controls the walkable menu and its flat twin. `onWake` finds the objects and readies the ball,
 * and `onStart` either runs the tour or goes straight to `Spawn`, which lets the starter out. The
 * schema makes the station methods callable by name; those that show a panel go through
 * `openPanel`, which also halts a walking player. `twoD` tells which menu is showing, and decides
 * whether a requested switch has anything to do.
 */
#include "menus/MenuManager.h"

#include "audio/AudioSource.h"
#include "core/Ads.h"
#include "core/Audio_Story.h"
#include "core/Fades.h"
#include "core/Labels.h"
#include "core/Loader.h"
#include "core/MusicFade.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "creatures/Party.h"
#include "menus/AIFollow.h"
#include "menus/MenuTexts.h"
#include "menus/MenuUI.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {
namespace {

constexpr int lowFrameRate = 35;
constexpr int fullFrameRate = 60;
constexpr Seconds woodDelay = 0.4s;

}  // namespace

// `callEvery` and `callLater` ask for `UpdateCurrency` and `PlayWood` by these strings, so the two
// places must change together.
void MenuManager::describe(Schema<MenuManager>& schema) {
    describeScreen(schema);
    schema.field("cam2D", &MenuManager::cam2D, required);
    schema.field("ball", &MenuManager::ball, required);
    schema.field("nameText", &MenuManager::nameText, required);
    schema.field("goldText", &MenuManager::goldText, required);
    schema.field("diamondsTxt", &MenuManager::diamondsTxt, required);
    schema.field("woodSFX", &MenuManager::woodSFX);
    schema.field("battleSong", &MenuManager::battleSong);
    schema.field("menuIndex", &MenuManager::menuIndex);
    schema.field("twoD", &MenuManager::twoD);
    schema.method("Adventure", &MenuManager::Adventure);
    schema.method("Inventory", &MenuManager::Inventory);
    schema.method("DailyReward", &MenuManager::DailyReward);
    schema.method("VdrCheck", &MenuManager::VdrCheck);
    schema.method("Events", &MenuManager::Events);
    schema.method("Battlee", &MenuManager::Battlee);
    schema.method("PlayNorm", &MenuManager::PlayNorm);
    schema.method("Jlas", &MenuManager::Jlas);
    schema.method("MenuToggle", &MenuManager::MenuToggle);
    schema.method("OnEdit2", &MenuManager::OnEdit2);
    schema.method("FrameRate", &MenuManager::FrameRate);
    schema.method("PlayRandSounds", &MenuManager::PlayRandSounds);
    schema.method("PlayWood", &MenuManager::PlayWood);
    schema.method("StopPlayer", &MenuManager::StopPlayer);
    schema.method("GoPlayer", &MenuManager::GoPlayer);
    schema.method("UpdateCurrency", &MenuManager::UpdateCurrency);
    schema.answer("Achievements", [](MenuManager& /*self*/) {});  // There are none yet.
    schema.method("MiniGames", &MenuManager::MiniGames);
    schema.method("TranslateTexts", &MenuManager::TranslateTexts);
}

void MenuManager::onWake() {
    ui = scene().find<MenuUI>();
    fp = scene().find<FirstPersonController>();
    sfx = scene().findNamed("SFX")->get<AudioSource>();
    // Kept before `Battlee` can change the clip, since `PlayNorm` goes back to it. `a` comes from
    // `MenuScreen::onLoad`, which must have run.
    defSong = a->clip;
    player = scene().findTagged("Player");
    Audio_Story::makeIfMissing(scene());
    aS = scene().find<Audio_Story>();

    // Leaves just the chosen starter's model active in the ball. If the first slot holds no
    // starter, the models stay as they were.
    if (const Handle<Object> chosen = starter()) {
        for (Object* model : chosen->parent()->children()) model->setActive(model == &*chosen);
    }
    ball->setActive(false);
    nameText->text = PlainPrefs::getString(savedKeys::playerName);
    TranslateTexts();
}

void MenuManager::onStart() {
    UpdateCurrency();
    callEvery("UpdateCurrency", 2s, 2s);
    if (PlainPrefs::getInt(savedKeys::menuTourBegun) != 0) {
        showHud(true);
        start(Spawn());
    } else {
        start(Tutorial_M());
        // Set as the tour begins, not when it ends, so a tour that is cut short does not play
        // again.
        PlainPrefs::setInt(savedKeys::menuTourBegun, 1);
    }
    clock().targetFrameRate = fullFrameRate;
}

void MenuManager::UpdateCurrency() {
    showBalance(*goldText, "gold");
    showBalance(*diamondsTxt, "diamonds");
}

/// A station's words also title its panel and its tile in the flat menu, which have its name as
/// their tag.
void MenuManager::TranslateTexts() {
    for (const Object* object : scene().objects()) {
        for (const auto& [station, words] : menuTexts::signs) {
            // A name or a tag is enough: in Spanish, an object with "Chest" as either reads
            // "Recompensa diaria". Each match needs a text on or below it.
            if (object->name != station && !object->hasTag(station)) continue;
            translate(*object->getBelow<Text>(), words);
        }
    }
}

// The greeting shows from 4 to 8 seconds and the hint from 8 to 12; then the controls return, and
// at 14 the ball appears.
Routine MenuManager::Tutorial_M() {
    showHud(false);
    co_await 4s;
    ui->cc->text = menuTexts::greeting.text();
    co_await 4s;
    ui->cc->text = menuTexts::walkHint.text();
    co_await 4s;
    ui->cc->text.clear();
    showHud(true);
    co_await 2s;
    co_await Spawn();
}

/// The guide talks for as long as the controls are away.
void MenuManager::showHud(bool shown) {
    ui->joystick->setActive(shown);
    ui->currencyPanel->setActive(shown);
    ui->dailyReward->parent()->setActive(shown);
    if (shown) scene().findNamed("GuyTut")->get<Animator>()->play("VarrowIdle");
}

// Looks among the children of "Starters", so it comes back empty once `Spawn` has taken the model
// out.
Handle<Object> MenuManager::starter() const {
    return ball->child("Starters")->child(savedParty().front());
}

// The model is unparented before the ball is hidden, or it would vanish with it; its `AIFollow`
// stays idle until `canfollow` is set. With no starter, the ball just shows for 3.5 seconds.
Routine MenuManager::Spawn() {
    ball->setActive(true);
    co_await 3.5s;
    if (const Handle<Object> follower = starter()) {
        follower->setParent(nullptr);
        follower->get<AIFollow>()->canfollow = true;
    }
    ball->setActive(false);
}

// In the flat menu walking is already off, since `To2D` stopped the player. After a panel,
// `GoPlayer` is what turns walking on again.
void MenuManager::openPanel(Object& panel) {
    if (!twoD) StopPlayer();
    panel.setActive(true);
}

void MenuManager::Adventure() {
    openPanel(*ui->storyPanel);
    callLater("PlayWood", woodDelay);
}

void MenuManager::Inventory() {
    openPanel(*ui->inventoryPanel);
}

void MenuManager::DailyReward() {
    openPanel(*ui->dailyReward);
}

void MenuManager::VdrCheck() {
    // Index 1 is the second slot; the party needs at least two slots, with an empty name for a
    // free one.
    openPanel(savedParty().at(1).empty() ? *ui->noVdr : *ui->vdrPanel);
}

void MenuManager::MiniGames() {
    openPanel(*ui->miniGamesPanel);
}

void MenuManager::Events() {
    openPanel(*ui->eventPanel);
    callLater("PlayWood", woodDelay);
    // Once the event has been begun its entry is shut, and nothing in this class opens it again.
    if (PlainPrefs::getInt(savedKeys::seaEventBegun) >= 1) {
        const Object& entry = *ui->eventPanel->descendant("EventButton");
        Text& label = *entry.getBelow<Text>();
        label.text = "Coming Soon";
        label.color = colors::white;
        entry.get<Button>()->interactable = false;
        entry.get<Image>()->color = colors::red;
    }
    translate(*ui->eventPanel->descendant("Notice")->get<Text>(), menuTexts::eventNotice);
}

void MenuManager::Battlee() {
    openPanel(*ui->battlePanel);
    switchMusic(*a, battleSong);
}

void MenuManager::PlayNorm() {
    switchMusic(*a, defSong);
}

Routine MenuManager::Jlas() {
    co_await fadeOut(ui->blk, 1s);
    Ads::Interstitial();
    Loader::Load("VdrlDrag");
}

void MenuManager::MenuToggle() {
    // Flips between 0 and 1, so the scene must start it at one of them: from 2 it would go to -1
    // and back.
    menuIndex = 1 - menuIndex;
    start(menuIndex == 1 ? To2D() : From2D());
}

Routine MenuManager::To2D() {
    if (twoD) co_return;
    StopPlayer();
    co_await fadeOut(ui->img, 1s);
    cam2D->setActive(true);
    player->setActive(false);
    ui->panel2D->setActive(true);
    ui->img->fadeTo(0, 1s);
    co_await 1s;
    // Set last: `fadeTo` is not awaited, so the wait above covers it and `twoD` stays false until
    // the fade is over.
    twoD = true;
    ui->tapTxt->text = "Tap to change 3D";
}

Routine MenuManager::From2D() {
    if (!twoD) co_return;
    ui->panel2D->setActive(false);
    co_await fadeOut(ui->img, 1s);
    cam2D->setActive(false);
    player->setActive(true);
    GoPlayer();
    ui->img->fadeTo(0, 1s);
    co_await 1s;
    twoD = false;
    ui->tapTxt->text = "Tap to change 2D";
}

void MenuManager::OnEdit2(const std::string& m) {
    nameText->text = m;
    PlainPrefs::setString(savedKeys::playerName, m);
}

void MenuManager::FrameRate(int i) {
    // Any value but 1 gives 60.
    clock().targetFrameRate = i == 1 ? lowFrameRate : fullFrameRate;
}

void MenuManager::PlayRandSounds() {
    aS->playVoice(*sfx);
}

void MenuManager::PlayWood() {
    sfx->playOnce(woodSFX);
}

void MenuManager::StopPlayer() {
    fp->allowWalking(false, *ui->joystick);
}

void MenuManager::GoPlayer() {
    fp->allowWalking(true, *ui->joystick);
}

}  // namespace tessaroon
