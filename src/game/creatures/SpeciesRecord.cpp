/*
 * Reads and writes one species' progress in the secure prefs, under its name plus a suffix.
 * Nothing is cached, so separate records of the same species agree at once.
 */
#include "creatures/SpeciesRecord.h"

#include "core/Prefs.h"
#include "creatures/ZirvanStats.h"

namespace tessaroon {

int SpeciesRecord::level() const {
    return SecurePrefs::getInt(species + "Level");
}

void SpeciesRecord::setLevel(int level) const {
    SecurePrefs::setInt(species + "Level", level);
}

void SpeciesRecord::giveUp() const {
    setLevel(0);
    // Zero means that no health is saved, not that the creature has fainted.
    setHealth(0);
    setExperience(0);
}

float SpeciesRecord::health() const {
    return SecurePrefs::getFloat(species + "Health");
}

void SpeciesRecord::setHealth(float health) const {
    SecurePrefs::setFloat(species + "Health", health);
}

int SpeciesRecord::maxHealth() const {
    // Depends on the saved level, so a new level has to be stored before healing.
    return ZirvanStats::MaxHealth(species, level());
}

float SpeciesRecord::fightingHealth() const {
    const float saved = health();
    // Only an exact 0 is replaced; a fainted creature's -100 is returned unchanged.
    return saved == 0 ? static_cast<float>(maxHealth()) : saved;
}

float SpeciesRecord::experience() const {
    return SecurePrefs::getFloat(species + "CURXP");
}

void SpeciesRecord::setExperience(float experience) const {
    SecurePrefs::setFloat(species + "CURXP", experience);
}

}  // namespace tessaroon
