/*
 * Answers calls by name with stats worked out from the species table, and offers health and
 * experience figures as static functions. A creature sends its own name plus "Stats" with itself
 * as the argument, and the handler calls back its SetStats.
 */
#include "creatures/ZirvanStats.h"

#include <fmt/core.h>

#include "battle/EnemyZirvan.h"
#include "creatures/Species.h"
#include "creatures/Zirvan.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

namespace {

template <class Creature>
void addSetter(Schema<ZirvanStats>& schema, std::string name, const Species* species) {
    // The handler keeps the row's pointer and reads it on every call, so the row must exist and
    // outlive the schema. Level must be set before the call.
    schema.answer<Creature&>(std::move(name), [species](ZirvanStats& /*table*/, Creature& P) {
        const CreatureStats stats = species->statsAt(P.Level);
        P.SetStats(stats.attack, stats.defence, stats.maxHealth);
    });
}

void addSetters(Schema<ZirvanStats>& schema, std::string_view name) {
    // A second spelling gets handlers of its own with the usual row, so "PodixStats" uses the row
    // of Podox.
    addSetter<Zirvan>(schema, fmt::format("{}Stats", name), findSpecies(name));
    addSetter<EnemyZirvan>(schema, fmt::format("X{}Stats", name), findSpecies(name));
}

}  // namespace

void ZirvanStats::describe(Schema<ZirvanStats>& schema) {
    for (const Species& species : allSpecies()) addSetters(schema, species.name);
    for (const auto& spelling : otherSpellings()) addSetters(schema, spelling.first);
}

ZirvanStats& ZirvanStats::Instance() {
    Scene& scene = Context::current().scene();
    const Handle<ZirvanStats> instance = scene.find<ZirvanStats>();
    return instance ? *instance : scene.create("Stats").add<ZirvanStats>();
}

void ZirvanStats::onWake() {
    // Keeping the object lets Instance find this table again in the next scene instead of making
    // another.
    object().keepAcrossScenes();
}

int ZirvanStats::MaxHealth(std::string_view zrv, int level) {
    const Species* species = findSpecies(zrv);
    // Uses the growth for healing, which may differ from the growth behind the maxHealth given to
    // SetStats.
    return species ? species->healedHealthAt(level) : 0;
}

int ZirvanStats::MaxXp(int i) {
    return experienceToLeave(i);
}

void ZirvanStats::FastForwardToggle() {
    Context& context = Context::current();
    // Any speed other than 1 goes back to 1, so repeated calls never go beyond double.
    context.clock.scale = context.clock.scale == 1 ? 2 : 1;
    context.log.info(fmt::format("Time : {}", context.clock.scale));
}

}  // namespace tessaroon
