/*
 * Runs a trainer from catching the player to the start of the battle, and keeps whether he is
 * beaten. Caught() is the timeline: it sets look and move, and while they are on onFrame() turns
 * the player's view and walks the trainer. It then settles the biome and the opening creature,
 * lets introduceLeader() present a gym leader, and starts TrainerBattle() on the player.
 * markBeaten() stores the win under beatenKey(), and onWake() reads it back.
 */
#include "battle/Trainer.h"

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "battle/Leaders.h"
#include "battle/MoveList_Story.h"
#include "battle/Rival.h"
#include "core/Audio_Story.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/UIHolder.h"
#include "physics/BoxCollider.h"
#include "physics/WalkingBody.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/helpers/Look.h"
#include "world/movement/Activity.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {
namespace {

constexpr int defaultPrize = 5;
/// A trainer stops this far from the player, in blocks.
constexpr float talkingDistance = 2.4F;
// Shares of the way that is left, each second.
constexpr float approachRate = 2;
constexpr float gazeRate = 8;

BiomeType biomeOf(Trainer::Area area, BiomeType last) {
    using enum BiomeType;
    const std::array biomes{Grass, last, Cave, TamskGym, NerelleGym, Mountain};
    // Indexed by the value of Area, so the order here must follow that enumeration. Value 1 keeps
    // the player's last biome, and a value of 6 or more makes at() throw.
    return biomes.at(static_cast<std::size_t>(area));
}

}  // namespace

void Trainer::describe(Schema<Trainer>& schema) {
    schema.field("head", &Trainer::head, required);
    schema.field("LoseTrigger", &Trainer::LoseTrigger);
    schema.field("GoldAmount", &Trainer::GoldAmount);
    schema.field("CatchPhrase", &Trainer::CatchPhrase);
    schema.field("SaltyPhrase", &Trainer::SaltyPhrase);
    schema.field("Name", &Trainer::Name);
    schema.field("EnemySlot", &Trainer::EnemySlot, required);
    schema.field("SlotLevel", &Trainer::SlotLevel, required);
    schema.field("SlotDead", &Trainer::SlotDead);
    schema.field("Defeated", &Trainer::Defeated);
    schema.field("GymLeader", &Trainer::GymLeader);
    schema.field("Static", &Trainer::Static);
    schema.field("A", &Trainer::A);
    schema.field("LeaderName", &Trainer::LeaderName);
    schema.field("look", &Trainer::look);
    schema.field("move", &Trainer::move);
    schema.field("called", &Trainer::called);
    schema.method("CheckBrenlow", &Trainer::CheckBrenlow);
    schema.answer("Caught", [](Trainer& self) { self.tryToStart(); });
}

void Trainer::onWake() {
    SequenceZone::onWake();
    anim = object().get<Animator>();
    // An amount of 0 counts as unset and becomes 5.
    if (GoldAmount == 0) GoldAmount = defaultPrize;
    showBeaten(PlainPrefs::getInt(beatenKey()) != 0);
    if (!Defeated) return;

    if (isRival() && isRivalMeeting(object().name)) object().destroy();
    // The game may have been left between the win and the ceremony that stores the badge.
    const LeaderProfile* profile = GymLeader ? profileOf(LeaderName) : nullptr;
    if (profile && profile->badge) profile->badge->store();
}

std::string Trainer::beatenKey() const {
    // Brenlow1 is stored as Brenlow1Beat. Renaming the object loses its win, and two trainers of
    // one name share it.
    return object().name + "Beat";
}

void Trainer::markBeaten() {
    PlainPrefs::setInt(beatenKey(), 1);
    showBeaten(true);
}

void Trainer::showBeaten(bool beaten) {
    Defeated = beaten;
    if (LoseTrigger) LoseTrigger->setActive(beaten);
    object().get<Look>()->setEnabled(beaten);
}

void Trainer::speak(const std::string& line) {
    ui->say(Name, line);
    scene().find<Audio_Story>()->playVoice(*M->SFX);
}

void Trainer::onFrame() {
    if (look) drawGaze();
    if (move && !Static) approachPlayer();
}

void Trainer::drawGaze() {
    // A 0.02 s frame covers 0.16 of the turn that is left, so the gaze slows as it nears the head.
    const float share = gazeRate * deltaTime();
    Transform& eye = p->cam->transform();
    const Quat gaze = turnTowards(eye.rotation(), facing(head->position() - eye.position()), share);
    // The body takes only the turn about the upright axis. The camera is set after it, so that it
    // ends at the full gaze even if turning the body moves it.
    p->transform().setRotation(fromEuler(toEuler(gaze).y * axes::up));
    eye.setRotation(gaze);
}

void Trainer::approachPlayer() {
    const Vec3 feet = p->object().get<WalkingBody>()->feet();
    const Vec3 here = transform().position();
    transform().turnTo(feet);
    if (glm::distance(here, feet) <= talkingDistance) {
        setWalking(false);
    } else {
        transform().setPosition(blend(here, feet, approachRate * deltaTime()));
    }
}

void Trainer::setWalking(bool walking) {
    showActivity(*anim, "Walk", walking);
}

Routine Trainer::Caught() {
    called = true;
    p->FP->setEnabled(false);
    p->canEncounter = false;
    look = move = true;
    transform().turnTo(p->transform().position());
    speak(CatchPhrase);
    setWalking(!Static);
    M->playMusic(&Audio_Story::TrainerBattle);
    co_await 2s;
    // The approach ends here, whether or not the trainer has come within talkingDistance.
    move = false;
    setWalking(false);
    co_await 1s;

    p->currentBiome = biomeOf(A, p->currentBiome);
    // Comes before the next line, since it may replace the first creature, which is read there.
    if (isRival()) CheckBrenlow();
    scene().find<MoveList_Story>()->CurrentEnemyZirvan = EnemySlot.front();
    if (GymLeader) co_await introduceLeader();
    // Not awaited: the battle goes on as the player's routine while the lines below finish.
    p->start(p->TrainerBattle(this));
    look = false;
    for (const auto& sight : object().allBelow<BoxCollider>()) sight->setEnabled(false);
}

Routine Trainer::introduceLeader() {
    co_await 1s;
    ui->hush();
    const LeaderProfile* profile = profileOf(LeaderName);
    if (!profile) co_return;
    ui->TopSlide->getBelow<Text>()->text = profile->title;
    // Reads as (*ui).*(profile->portrait): the profile names which member of the UI holder
    // supplies the sprite.
    ui->TopSlide->descendant("PersonIMG")->get<Image>()->sprite = *ui.*profile->portrait;
    ui->BottomSlide->getBelow<Text>()->text = Name;
    ui->regScreen->setActive(false);
    ui->TopSlide->setActive(true);
    ui->BottomSlide->setActive(true);
    M->playMusic(&Audio_Story::TamskBattle);
    co_await 3.8s;
    ui->TopSlide->setActive(false);
    ui->BottomSlide->setActive(false);
}

void Trainer::CheckBrenlow() {
    if (!isRivalMeeting(object().name)) return;
    const std::string_view opener = rivalOpener(object().name, p->Slot.front());
    // The species in the player's first slot counts as the starter. Krufak there at Brenlow1 puts
    // Kibrevith first, and a species of no family leaves the slot as it is. SlotLevel is
    // untouched, so the new opener fights at the first slot's level.
    if (!opener.empty()) EnemySlot.front() = opener;
}

}  // namespace tessaroon
