#pragma once

#include <string>

#include "creatures/ZirvanType.h"
#include "scene/Component.h"

namespace tessaroon {

class MoveList_Story;

/// The level, experience and stats of a creature that fights for the player. Its object is named
/// after its species.
class Zirvan : public Component {
public:
    using BattleZirvan = ZirvanType;

    /// The level of a creature that has none saved.
    static constexpr int startingLevel = 5;

    // The stats are those of the level at which the model woke.
    float Defense = 0;
    float Attack = 0;
    float maxHealth = 0;
    float curXP = 0;
    float maxXP = 0;
    int Level = 0;
    bool leveledUp = false;  ///< Until the battle has dealt with it.
    // Labels for the scene's author; the battle takes elements from the species table.
    BattleZirvan Type = BattleZirvan::Normal;
    bool tutorial = false;
    bool BattleMode = false;

    static void describe(Schema<Zirvan>& schema);

    void SetStats(float a, float d, float h);
    /// Raises the level by one at most; experience beyond the threshold is lost.
    void AddXP(float amt);
    bool LeveledUp() const { return leveledUp; }
    int LevelReturn() const { return Level; }

private:
    void onWake() override;

    void SetHealth(float d);
    void LevelUp(const std::string& species);

    Handle<MoveList_Story> ml;  ///< Empty in a scene without battles.
    std::string thisName;
};

}  // namespace tessaroon
