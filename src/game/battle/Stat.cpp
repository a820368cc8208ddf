/*
 * Keeps each gauge's value within its maximum and passes it to its bar, and turns the three gauges
 * into a map and back. Stat::write() and Stat::read() both walk gaugeNames, so their keys agree.
 * Values that are read go through Gauge::set() and are clamped there.
 */
#include "battle/Stat.h"

#include <algorithm>

#include "battle/Barscript.h"
#include "scene/Codec.h"

namespace tessaroon {

namespace {

struct GaugeNames {
    Gauge Stat::*gauge;
    const char* bar;
    const char* maximum;
    const char* current;
};

constexpr GaugeNames gaugeNames[] = {
    {&Stat::health, "bar", "maxVal", "currentVal"},
    {&Stat::enemyHealth, "bar_enemy", "maxVal_e", "currentVal_e"},
    {&Stat::experience, "xpBar", "maxValXP", "currentValXP"},
};

}  // namespace

void Gauge::set(float current, float maximum) {
    maxVal = maximum;
    // With a maximum of 100, 120 becomes 100 and -5 becomes 0. The values are kept even without a
    // bar.
    currentVal = std::max(std::min(current, maximum), 0.0F);
    if (!bar) return;
    bar->MaxValue = maxVal;
    bar->Value(currentVal);
}

Node Stat::write() const {
    std::vector<Node::Entry> entries;
    for (const GaugeNames& names : gaugeNames) {
        const Gauge& gauge = this->*names.gauge;
        entries.emplace_back(names.bar, Codec<Handle<Barscript>>::write(gauge.bar));
        entries.emplace_back(names.maximum, Node::ofNumber(gauge.MaxVal()));
        entries.emplace_back(names.current, Node::ofNumber(gauge.CurrentVal()));
    }
    return Node::ofMap(std::move(entries));
}

void Stat::read(const Node& values) {
    for (const GaugeNames& names : gaugeNames) {
        Gauge& gauge = this->*names.gauge;
        // A map with only a current value keeps the old maximum and is clamped to it. The bar
        // entry is not read.
        gauge.set(values[names.current].numberOr(gauge.CurrentVal()),
                  values[names.maximum].numberOr(gauge.MaxVal()));
    }
}

}  // namespace tessaroon
