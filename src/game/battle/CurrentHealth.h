#pragma once

#include "base/Math.h"
#include "scene/Component.h"

namespace tessaroon {

/// A creature model's health in battle, its blink when hit and its slide when it faints.
class CurrentHealth : public Component {
public:
    Vec3 origSpot{};
    float maxHealth = 0;
    float currentHealth = 0;
    Handle<Transform> DeadSpot;
    Handle<Object> body;       ///< The first child unless set.
    Handle<Object> HitPrefab;  ///< Made from "Attacked" unless set.
    Handle<Transform> plate;   ///< Stays where it is while the model sinks.
    bool mine = false;         ///< The health is loaded and saved.

    static void describe(Schema<CurrentHealth>& schema);

    /// Damage to one of the player's creatures; saves the result.
    void Subtract(float amt);
    /// The blink after a hit.
    Routine BodyDamage();
    /// Faints after that many seconds.
    Routine W(float seconds);
    void CheckBodyActive();

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    /// Ends the faint.
    Routine WW();

    bool dead = false;  ///< Sliding toward `DeadSpot`.

    Vec3 fullScale{1};  ///< A capture ball shrinks the model.
    Vec3 plateRest{0};  ///< The plate's place on the model.

    /// Back on its spot, with its plate over it.
    void stand();
};

}  // namespace tessaroon
