#pragma once

#include "creatures/Side.h"
#include "scene/Handle.h"

namespace tessaroon {

class Barscript;
class Node;

/// A value between 0 and a maximum, shown on a bar.
class Gauge {
public:
    Handle<Barscript> bar;

    float CurrentVal() const { return currentVal; }
    float MaxVal() const { return maxVal; }
    bool empty() const { return currentVal <= 0; }

    void set(float current, float maximum);
    void add(float amount) { set(currentVal + amount, maxVal); }

private:
    float maxVal = 0;
    float currentVal = 0;
};

/// The three gauges of a battle. A side faints when its health gauge is empty.
struct Stat {
    Gauge health;
    Gauge enemyHealth;
    Gauge experience;

    Gauge& healthOf(Side side) { return side == Side::Me ? health : enemyHealth; }

    /// Fills the player's health gauge.
    void CH(float mx_health) { health.set(mx_health, mx_health); }
    /// Fills the enemy's.
    void CH_E(float mx_health) { enemyHealth.set(mx_health, mx_health); }
    void CH_CURRENT(float cur_health, float mx) { health.set(cur_health, mx); }
    void XP(float xp, float mxXp) { experience.set(xp, mxXp); }

    /// Each gauge's bar, maximum and current value, by name.
    Node write() const;
    /// Sets the values that a map names and keeps the rest.
    void read(const Node& values);
};

}  // namespace tessaroon
