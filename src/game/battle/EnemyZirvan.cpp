/*
 * Sets an enemy's stats and brings its health component and the enemy gauge into line with them.
 */
#include "battle/EnemyZirvan.h"

#include "battle/CurrentHealth.h"
#include "battle/MoveList_Story.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void EnemyZirvan::describe(Schema<EnemyZirvan>& schema) {
    schema.field("Damage", &EnemyZirvan::Damage);
    schema.field("Level", &EnemyZirvan::Level);
    schema.field("Attack", &EnemyZirvan::Attack);
    schema.field("Defense", &EnemyZirvan::Defense);
    schema.field("maxHealth", &EnemyZirvan::maxHealth);
}

// The attack comes first, then the defence. `Level` is left as it was.
void EnemyZirvan::SetStats(float a, float d, float h) {
    Defense = d;
    Attack = a;
    SetHealth(h);
}

void EnemyZirvan::SetHealth(float d) {
    maxHealth = d;
    // The object must carry a CurrentHealth. The move list is optional, and without one there is
    // no gauge to fill.
    const Handle<CurrentHealth> CH = object().get<CurrentHealth>();
    CH->maxHealth = d;
    CH->currentHealth = d;
    if (const Handle<MoveList_Story> ml = scene().find<MoveList_Story>()) ml->Stat_.CH_E(d);
}

}  // namespace tessaroon
