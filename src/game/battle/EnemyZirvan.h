#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// The level and stats of a creature that fights against the player. Nothing of it is saved.
class EnemyZirvan : public Component {
public:
    float Damage = 5;  ///< Plays no part in the damage formula.
    float Defense = 0;
    float Attack = 0;
    int Level = 0;
    float maxHealth = 0;

    static void describe(Schema<EnemyZirvan>& schema);

    /// Also brings the creature to full health.
    void SetStats(float a, float d, float h);
    int LevelReturn() const { return Level; }

private:
    void SetHealth(float d);
};

}  // namespace tessaroon
