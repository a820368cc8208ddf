/*
 * Brings the player's creature to life from its saved record and writes its progress back. On
 * waking it reads level and experience, then asks the stats table, which answers through SetStats
 * and so sets the health too. Experience flows from AddXP to LevelUp, which saves the new level
 * and tells the object's other components.
 */
#include "creatures/Zirvan.h"

#include "battle/CurrentHealth.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "creatures/SpeciesRecord.h"
#include "creatures/ZirvanStats.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void Zirvan::describe(Schema<Zirvan>& schema) {
    schema.field("Type", &Zirvan::Type);
    schema.field("tutorial", &Zirvan::tutorial);
    schema.field("BattleMode", &Zirvan::BattleMode);
    schema.field("thisName", &Zirvan::thisName);
    schema.field("Level", &Zirvan::Level);
    schema.field("Attack", &Zirvan::Attack);
    schema.field("Defense", &Zirvan::Defense);
    schema.field("maxHealth", &Zirvan::maxHealth);
    schema.field("curXP", &Zirvan::curXP);
    schema.field("maxXP", &Zirvan::maxXP);
    schema.field("leveledUp", &Zirvan::leveledUp);
    schema.method("AddXP", &Zirvan::AddXP);
    schema.method("LevelUp", &Zirvan::LevelUp);
}

void Zirvan::onWake() {
    thisName = object().name;
    ml = scene().find<MoveList_Story>();

    const SpeciesRecord record(thisName);
    // Waking a model is enough to make its species owned, at level 5.
    if (!record.owned()) record.setLevel(startingLevel);
    Level = record.level();
    curXP = record.experience();
    maxXP = static_cast<float>(ZirvanStats::MaxXp(Level));
    // Must come after Level is set, because the answer computes the stats from it. Instance makes
    // the table if the scene has none.
    ZirvanStats::Instance().object().send(thisName + "Stats", *this);
}

void Zirvan::SetStats(float a, float d, float h) {
    Defense = d;
    Attack = a;
    SetHealth(h);
}

void Zirvan::SetHealth(float d) {
    maxHealth = d;
    object().get<CurrentHealth>()->maxHealth = d;
    const float saved = SpeciesRecord(thisName).health();
    // A saved 0 shows as full health, while a fainted creature's -100 is passed on.
    if (ml) ml->Stat_.CH_CURRENT(saved == 0 ? d : saved, d);
}

void Zirvan::AddXP(float amt) {
    curXP += amt;
    SpeciesRecord(thisName).setExperience(curXP);
    // The total saved just above is replaced by 0 if this raises the level.
    if (curXP >= maxXP) LevelUp(thisName);
}

void Zirvan::LevelUp(const std::string& species) {
    leveledUp = true;
    ++Level;
    curXP = 0;
    maxXP = static_cast<float>(ZirvanStats::MaxXp(Level));
    const SpeciesRecord record(species);
    record.setLevel(Level);
    record.setExperience(0);
    // Level must already be raised, since MoveSet's Grow compares it with the level of each
    // lesson.
    object().send("Grow", Level);
    if (ml && ml->MyBar) ml->MyBar->celebrateLevel();
}

}  // namespace tessaroon
