#pragma once

#include <string>
#include <utility>

namespace tessaroon {

/// The saved health of a creature that has fainted.
constexpr float FaintedHealth = -100;

/// What is saved about the player's one creature of a species. Every access goes to the store.
class SpeciesRecord {
public:
    explicit SpeciesRecord(std::string name) : species(std::move(name)) {}

    /// 0 for a species that is not owned.
    int level() const;
    void setLevel(int level) const;
    bool owned() const { return level() != 0; }
    /// Writes the record back to that of a species never owned. Saved keys stay, as they always do.
    void giveUp() const;

    /// 0 while none is saved, which counts as full health.
    float health() const;
    void setHealth(float health) const;
    bool fainted() const { return health() == FaintedHealth; }
    /// The maximum at the saved level.
    int maxHealth() const;
    /// What it goes into battle with: the saved health, or the maximum while none is saved.
    float fightingHealth() const;
    void heal() const { setHealth(static_cast<float>(maxHealth())); }

    /// Toward the next level.
    float experience() const;
    void setExperience(float experience) const;

private:
    std::string species;
};

}  // namespace tessaroon
