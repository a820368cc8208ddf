/*
 * Prepares the classroom scene and supplies the small tools that the tutorial's routines share.
 * Waking gathers the handles and hides what comes later, and starting then launches either the
 * opening or, with skip set, the scene at the seat. From there the routines pass control on
 * through the chosen species, the choice flag and the screen's widgets, and call back here for
 * captions, music, walking and animations. The handles taken on waking are used unchecked
 * afterwards, so waking has to come before any step.
 */
#include "story/Tutorial.h"

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "battle/BattlePanel.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/Audio_Story.h"
#include "core/Fades.h"
#include "core/IAP.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "render/Painted.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "story/SchoolAnims.h"
#include "story/TutorialLines.h"
#include "story/TutorialUI.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/helpers/Aud.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {

namespace {

constexpr std::string_view goldFoundKey = "GoldEE";
constexpr int hiddenGold = 5;
constexpr float skippingSpeed = 7;
constexpr float strollingSpeed = 2;  ///< Blocks a second.

// Prefers a component the scene already has; the name matters only when a new object must be made
// to carry one.
template <class T>
Handle<T> findOrMake(Scene& scene, std::string objectName) {
    if (const Handle<T> found = scene.find<T>()) return found;
    return &scene.create(std::move(objectName)).add<T>();
}

}  // namespace

// The strings are the names other code goes by: Dialogue passes "ClearText" to callLater, so a
// method renamed here must be renamed there too. currentZirvanClass is not listed because
// ChangeCurrentZirvan fills it when the battle begins.
void Tutorial::describe(Schema<Tutorial>& schema) {
    schema.field("one", &Tutorial::one, required);
    schema.field("rendCam", &Tutorial::rendCam, required);
    schema.field("jawu", &Tutorial::jawu, required);
    schema.field("kruf", &Tutorial::kruf, required);
    schema.field("kibre", &Tutorial::kibre, required);
    schema.field("chooseBtn", &Tutorial::chooseBtn, required);
    schema.field("battleAnim", &Tutorial::battleAnim, required);
    schema.field("fire", &Tutorial::fire);
    schema.field("wat", &Tutorial::wat);
    schema.field("gras", &Tutorial::gras);
    schema.field("ph", &Tutorial::ph, required);
    schema.field("bp", &Tutorial::bp, required);
    schema.field("peoples", &Tutorial::peoples);
    schema.field("yeah", &Tutorial::yeah);
    schema.field("tex", &Tutorial::tex, required);
    schema.field("mR", &Tutorial::mR, required);
    schema.field("pkText", &Tutorial::pkText, required);
    schema.field("pkIMG", &Tutorial::pkIMG, required);
    schema.field("sight", &Tutorial::sight, required);
    schema.field("seat", &Tutorial::seat, required);
    schema.field("choseZRV", &Tutorial::choseZRV);
    schema.field("currentZirvan", &Tutorial::currentZirvan);
    schema.field("skip", &Tutorial::skip);
    schema.field("currentZirvanGO", &Tutorial::currentZirvanGO);
    schema.method("One", &Tutorial::One);
    schema.method("Two", &Tutorial::Two);
    schema.method("Three", &Tutorial::Three);
    schema.method("Four", &Tutorial::Four);
    schema.method("Finish", &Tutorial::Finish);
    schema.method("ActualFinish", &Tutorial::ActualFinish);
    schema.method("ChoseVandrel", &Tutorial::ChoseVandrel);
    schema.method("GoPeople", &Tutorial::GoPeople);
    schema.method("GoldTrig", &Tutorial::GoldTrig);
    schema.method("Continue", &Tutorial::Continue);
    schema.method("Failed", &Tutorial::Failed);
    schema.method("ClearText", &Tutorial::ClearText);
    schema.method("PickVandrel", &Tutorial::PickVandrel);
    schema.method("CheckZirvan", &Tutorial::CheckZirvan);
    schema.method("CheckEnemyZirvan", &Tutorial::CheckEnemyZirvan);
    schema.method("StopPlayer", &Tutorial::StopPlayer);
    schema.method("GoPlayer", &Tutorial::GoPlayer);
}

void Tutorial::onWake() {
    ui = scene().find<TutorialUI>();
    E = object().get<Executer>();
    ML = object().get<MoveList_Story>();
    SA = scene().find<SchoolAnims>();
    arr = scene().findNamed("Arr");
    player = scene().findTagged("Player")->transform();
    fp = player->object().get<FirstPersonController>();
    // Remembered before playMusic swaps the clip for the battle's, so that Finish can bring the
    // classroom's music back.
    origAud = object().get<AudioSource>()->clip;
    a = findOrMake<Aud>(scene(), "Aud");
    aS = findOrMake<Audio_Story>(scene(), "Audio");

    openFromCover(*ui->blk);
    for (const Handle<Object>& hidden : {ui->joystick, one, arr}) hidden->setActive(false);
    showPreview(false);
    // GoldTrig sets this key, so gold found in an earlier run is gone before the player can reach
    // it.
    if (PlainPrefs::getInt(goldFoundKey) > 0) scene().findNamed("Gold")->destroy();
}

void Tutorial::onStart() {
    // Returning the void result of start ends the method here, so everything below belongs to the
    // skipping run.
    if (!skip) return start(One());
    // Three gives up at once while choseZRV is false, and the rival's pick is derived from
    // currentZirvan, so both are set before it starts.
    choseZRV = true;
    currentZirvan = "Jawubek";
    removeBlockers();
    start(Three());
    // Stays in force until the end of Three, which puts the scale back to 1.
    clock().scale = skippingSpeed;
}

void Tutorial::GoPeople() {
    // Empty entries in the list are passed over. Each classmate gets a routine of his own, so they
    // all walk at the same time.
    for (const Handle<Animator>& classmate : peoples) {
        if (!classmate) continue;
        classmate->object().setActive(true);
        classmate->play("Walk");
        start(MoveEm(classmate->transform(), true));
    }
}

Routine Tutorial::MoveEm(Handle<Transform> t, bool m) {
    // The handle is tested again every frame, so the walk ends once it no longer refers to a
    // transform. With m false nobody moves at all.
    while (m && t) {
        // Scaling by the frame time keeps the pace independent of the frame rate: a frame of 0.02
        // s moves 2 * 0.02 = 0.04 blocks.
        t->moveBy(axes::forward * strollingSpeed * t->deltaTime());
        co_await nextFrame;
    }
}

void Tutorial::GoldTrig() {
    PlainPrefs::setInt(goldFoundKey, 1);
    IAP::Add("gold", hiddenGold);
    a->PlaySFX(aS->Purchase);
}

void Tutorial::Dialogue(int i, bool clearText) {
    // A number without a line leaves the old caption standing.
    if (const auto line = tutorialLine(i, PlainPrefs::getString(savedKeys::playerName)))
        ui->cc->text = *line;
    // The delayed call empties whatever the caption holds by then, not just this line, so callers
    // wait at least 4 s before showing the next one. Lines shown without it stay until they are
    // replaced or cleared.
    if (clearText) callLater("ClearText", 4s);
}

void Tutorial::ClearText() {
    ui->cc->text.clear();
}

void Tutorial::StopPlayer() {
    fp->allowWalking(false, *ui->joystick);
}

void Tutorial::GoPlayer() {
    fp->allowWalking(true, *ui->joystick);
}

void Tutorial::animate(std::string_view name, std::string_view state) {
    // Neither look-up is checked: the named object must be in the scene and carry an Animator.
    scene().findNamed(name)->get<Animator>()->play(state);
}

void Tutorial::playMusic(const SoundClip& clip) {
    AudioSource& music = *object().get<AudioSource>();
    music.clip = clip;
    music.play();
}

}  // namespace tessaroon
