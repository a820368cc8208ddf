#pragma once

#include <array>
#include <string>

#include "creatures/Party.h"
#include "scene/Assets.h"
#include "world/SequenceZone.h"

namespace tessaroon {

class Animator;

/// A character who challenges the player on sight: a plain trainer, a gym leader or the rival.
class Trainer : public SequenceZone {
public:
    enum class Area { Grass, Water, Cave, RockGym, WaterGym, Mountain };
    enum class Leader { None, Tamsk, Nerelle, Dovrac, Lunwe };

    Handle<Transform> head;      ///< What the camera turns to.
    Handle<Object> LoseTrigger;  ///< Shown once the trainer is beaten.
    int GoldAmount = 0;
    std::string CatchPhrase;  ///< Said at the challenge.
    std::string SaltyPhrase;  ///< Said once beaten.
    std::string Name;
    Party EnemySlot;  ///< In fighting order, up to the first empty one.
    std::array<int, partySize> SlotLevel{};
    std::array<bool, partySize> SlotDead{};
    bool Defeated = false;
    bool GymLeader = false;
    bool Static = false;  ///< Does not walk up to the player.
    Area A = Area::Grass;
    Leader LeaderName = Leader::None;

    static void describe(Schema<Trainer>& schema);

    /// Stores the trainer as beaten and lets him speak his second line from now on.
    void markBeaten();
    /// Shows a line under the trainer's name, with a voice.
    void speak(const std::string& line);

private:
    void onWake() override;
    void onFrame() override;
    void validate(Faults& faults) const override;
    bool armed() const override { return !Defeated && !called; }
    Routine sequence() override { return Caught(); }

    /// The challenge.
    Routine Caught();
    Routine introduceLeader();
    /// The rival opens with the creature that has the edge over the player's starter.
    void CheckBrenlow();
    void showBeaten(bool beaten);
    void setWalking(bool walking);
    /// Turns the player's view towards `head`.
    void drawGaze();
    void approachPlayer();
    std::string beatenKey() const;
    bool isRival() const { return Name == "Rival"; }

    Handle<Animator> anim;
    bool look = false;  ///< The camera follows `head`.
    bool move = false;
    bool called = false;  ///< A trainer challenges once while the scene is loaded.
};

constexpr auto namesOf(Trainer::Area /*tag*/) {
    return std::array{"Grass", "Water", "Cave", "RockGym", "WaterGym", "Mountain"};
}

constexpr auto namesOf(Trainer::Leader /*tag*/) {
    return std::array{"None", "Tamsk", "Nerelle", "Dovrac", "Lunwe"};
}

}  // namespace tessaroon
