// The tutorial from the rival's challenge to its end.

#include "battle/BattlePanel.h"
#include "battle/CurrentHealth.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/Ads.h"
#include "core/Fades.h"
#include "core/Loader.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "creatures/SpeciesRecord.h"
#include "creatures/Zirvan.h"
#include "scene/Scene.h"
#include "story/Starters.h"
#include "story/Tutorial.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/movement/RotateCamera.h"

namespace tessaroon {

namespace {

// Serves both as the name animate searches the scene for and as the child clearYard looks up under
// "OutsideAI".
constexpr std::string_view rivalName = "Brenlow2";
constexpr float towardsTheGate = -90;

}  // namespace

// Needs the results of the classroom: currentZirvan from the choice and ML->CurrentEnemyZirvan
// from rivalPicks. The talk takes 4 + 4 s and the intro 5 s, so the battle opens 13 s after the
// challenge.
Routine Tutorial::Four() {
    animate(rivalName, "Talk");
    StopPlayer();
    player->object().get<RotateCamera>()->Reset(towardsTheGate);
    Dialogue(11, false);
    co_await 4s;
    Dialogue(12, false);
    co_await 4s;
    playMusic(aS->TamskBattle);
    battleAnim->setActive(true);
    co_await 5s;

    battleAnim->setActive(false);
    // The cover is made white before it opens, so the intro gives way to the battle through a
    // flash rather than through black.
    ui->blk->color = colors::white;
    openFromCover(*ui->blk);
    // The holder is switched on before the two creatures are brought out on it.
    ph->object().setActive(true);
    E->beginBattle();
    CheckZirvan();
    CheckEnemyZirvan();
    clearYard();
    ClearText();
    co_await 1s;
    E->offerCommands();
}

void Tutorial::CheckZirvan() {
    // Level and experience are set on every call, so the lesson begins at the starting level
    // whatever the record held before.
    const SpeciesRecord record(currentZirvan);
    record.setLevel(Zirvan::startingLevel);
    record.setExperience(0);
    if (record.fainted()) {
        log().info("t = -100");
        record.heal();
    }
    const Starter* starter = findStarter(currentZirvan);
    // For a name that is no starter the method stops here: nothing is sent out and the move is
    // left as it was.
    if (!starter) return log().info("Zirvan was not added under CheckZirvan()!!");
    ChangeCurrentZirvan(currentZirvan, *ph->bringOut(Side::Me, currentZirvan));
    ML->Move = {std::string(starter->move)};
}

// Keeps name, object and component in step; healStarter and Continue read the component and so
// depend on this having run. The species must be known, since the result of findSpecies is used
// unchecked.
void Tutorial::ChangeCurrentZirvan(const std::string& n, Object& go) {
    currentZirvan = n;
    currentZirvanGO = go;
    currentZirvanClass = go.get<Zirvan>();
    E->sendOut(go, findSpecies(n)->types);
}

void Tutorial::CheckEnemyZirvan() {
    E->bringOutEnemy(*ph, ML->CurrentEnemyZirvan, Species::Trainer);
}

void Tutorial::clearYard() {
    const Handle<Object> yard = scene().findNamed("OutsideAI");
    // The handle is kept because the rival is only hidden here, and Finish shows him again through
    // it. Everyone else in the yard is destroyed.
    brenlow2 = yard->child(rivalName);
    brenlow2->setActive(false);
    for (Object* person : yard->children()) {
        if (person != brenlow2.get()) person->destroy();
    }
}

Object& Tutorial::commandPanel() {
    return bp->object();
}

void Tutorial::hideMoves() {
    bp->fightPanel->setActive(false);
}

void Tutorial::battleLost() {
    ui->redeemPanel->setActive(true);
}

void Tutorial::Continue() {
    if (!ui->redeemPanel->activeSelf()) return;  // The video has outlasted the battle it was for.
    // The battle goes on from where it stopped: health is refilled and the commands return, but
    // beginBattle is not called again.
    ML->Stat_.CH(currentZirvanClass->maxHealth);
    healStarter();
    // Lets TryAd ask for another advert after a further defeat.
    ui->trying = false;
    bp->battleText->text.clear();
    ui->redeemPanel->setActive(false);
    E->offerCommands();
}

void Tutorial::Failed() {
    // Only notes the failure; TryAd turns it into a message at the next tap.
    ui->cantWatch = true;
}

// Writes the same full health to the running battle and to the species record, so the two agree.
void Tutorial::healStarter() const {
    E->cH->currentHealth = currentZirvanClass->maxHealth;
    SpeciesRecord(currentZirvan).setHealth(currentZirvanClass->maxHealth);
}

Routine Tutorial::Finish() {
    brenlow2->setActive(true);
    co_await 1s;
    // The cover starts out transparent, so the fade to black begins from the visible battle.
    ui->blk->setAlpha(0);
    startFadeToBlack(*ui->blk, 1s);
    bp->battleText->text.clear();
    healStarter();
    co_await 1s;
    // By now the one-second fade has run its course, so the battle disappears behind the black.
    ph->object().setActive(false);
    ui->blk->fadeTo(0, 1s);
    co_await 1s;
    ui->Reward();
    playMusic(origAud);
}

Routine Tutorial::ActualFinish() {
    Dialogue(13, true);
    animate(rivalName, "Talk");
    co_await 4s;
    co_await fadeOut(ui->blk, 1s);
    // Written before the advert and the change of scene, so the lesson already counts as done when
    // "One" loads.
    PlainPrefs::setInt(savedKeys::tutorialDone, 1);
    Ads::Interstitial();
    Loader::Load("One");
}

}  // namespace tessaroon
