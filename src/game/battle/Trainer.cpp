#include "battle/Trainer.h"

#include <fmt/core.h>
#include <algorithm>
#include <map>

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "battle/Leaders.h"
#include "battle/MoveList_Story.h"
#include "core/Audio_Story.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/UIHolder.h"
#include "creatures/Species.h"
#include "physics/BoxCollider.h"
#include "physics/WalkingBody.h"
#include "scene/Faults.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/helpers/Look.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {
namespace {

constexpr int defaultPrize = 5;
/// A trainer stops this far from the player, in blocks.
constexpr float talkingDistance = 2.4F;
// Shares of the way that is left, each second.
constexpr float approachRate = 2;
constexpr float gazeRate = 8;

/// What the rival opens with against a family of starters.
struct RivalAnswer {
    std::array<std::string_view, 3> family;
    std::string_view early;
    std::string_view late;  ///< At the third meeting.
};

constexpr auto rivalAnswers = std::to_array<RivalAnswer>({
    {{"Kibrevith", "Vapain", "Kalvoreth"}, "Jawubek", "Grivoves"},
    {{"Jawubek", "Grivoves", "Dezihork"}, "Krufak", "Laidimoth"},
    {{"Krufak", "Laidimoth", "Githiderk"}, "Kibrevith", "Vapain"},
});

/// Those that the content check has met so far, in all scenes.
struct CheckedTrainers {
    std::map<std::string, Handle<Object>> byName;
};

bool isRivalMeeting(const std::string& objectName) {
    return objectName == "Brenlow1" || objectName == "Brenlow2" || objectName == "Brenlow3";
}

std::string_view openerOf(const RivalAnswer& answer, const std::string& meeting) {
    return meeting == "Brenlow3" ? answer.late : answer.early;
}

BiomeType biomeOf(Trainer::Area area, BiomeType last) {
    using enum BiomeType;
    const std::array biomes{Grass, last, Cave, TamskGym, NerelleGym, Mountain};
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
    if (GoldAmount == 0) GoldAmount = defaultPrize;
    showBeaten(PlainPrefs::getInt(object().name + "Beat") != 0);
    if (!Defeated) return;

    if (isRival() && isRivalMeeting(object().name)) object().destroy();
    // The game may have been left between the win and the ceremony that stores the badge.
    const LeaderProfile* profile = GymLeader ? profileOf(LeaderName) : nullptr;
    if (profile && profile->badge) profile->badge->store();
}

void Trainer::markBeaten() {
    PlainPrefs::setInt(object().name + "Beat", 1);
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
    const float share = gazeRate * deltaTime();
    Transform& eye = p->cam->transform();
    const Quat gaze = turnTowards(eye.rotation(), facing(head->position() - eye.position()), share);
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
    anim->setFlag("Walk", walking);
    anim->setFlag("Idle", !walking);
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
    move = false;
    setWalking(false);
    co_await 1s;

    p->currentBiome = biomeOf(A, p->currentBiome);
    if (isRival()) CheckBrenlow();
    scene().find<MoveList_Story>()->CurrentEnemyZirvan = EnemySlot.front();
    if (GymLeader) co_await introduceLeader();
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
    for (const RivalAnswer& answer : rivalAnswers) {
        if (std::ranges::count(answer.family, p->Slot.front()) > 0) {
            EnemySlot.front() = openerOf(answer, object().name);
        }
    }
}

void Trainer::validate(Faults& faults) const {
    const auto fault = [&](std::string_view what) {
        faults.add(transform().where(), fmt::format("trainer '{}' {}", object().name, what));
    };
    const Handle<Object> self = object();
    if (service<CheckedTrainers>().byName.emplace(self->name, self).first->second != self) {
        fault("shares its object name, under which it is stored as beaten, with another");
    }
    if (EnemySlot.front().empty()) fault("has no first creature");
    for (std::size_t i = 0; i < EnemySlot.size(); ++i) {
        const std::string& species = EnemySlot[i];
        if (species.empty()) continue;
        if (i > 0 && EnemySlot[i - 1].empty()) fault("has a gap in its team");
        if (!speciesCan(species, Species::Trainer))
            fault(fmt::format("has '{}', which has no row for trainers", species));
        if (SlotLevel[i] < 1) fault(fmt::format("gives '{}' no level", species));
        if (std::ranges::count(EnemySlot, species) > 1 || (i > 0 && mayOpenWith(species))) {
            fault(fmt::format("repeats '{}'", species));
        }
    }
}

bool Trainer::mayOpenWith(const std::string& species) const {
    return isRival() && std::ranges::any_of(rivalAnswers, [&](const RivalAnswer& answer) {
               return openerOf(answer, object().name) == species;
           });
}

}  // namespace tessaroon
