/*
 * Works out what a creature's moves would do in a fight. The factories each fill a Contender by
 * value, owned() from the save and fighter() and enemy() from the battle in the current scene.
 * damage() then rates one move against a target with the game's own damage formula, and
 * bestMove(), hardestHit(), averageHit() and edgeOver() are all built on it.
 */
#include "support/Contender.h"

#include <algorithm>
#include <cmath>

#include "base/Ranges.h"
#include "battle/CurrentHealth.h"
#include "battle/Damage.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/MoveTable.h"
#include "battle/ZirvanHolder.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "creatures/MoveSet.h"
#include "creatures/SpeciesRecord.h"
#include "creatures/Zirvan.h"
#include "scene/Scene.h"

namespace tessaroon {

namespace {

// Moves fixed for the species come first, then those recorded in KnownMoves. A record whose first
// slot is empty counts as no record at all, and the species' default moves stand in.
MoveSlots movesOf(const std::string& species) {
    if (const MoveSlots* fixed = fixedMoves(Side::Me, species)) return *fixed;
    const MoveSlots& known = Context::current().service<KnownMoves>().of(species).Move;
    return known.front().empty() ? defaultMoves(species) : known;
}

/// A creature keeps the values with which it first came out in a scene, whatever levels it gains.
CreatureStats statsOf(const std::string& species, int level) {
    const Handle<ZirvanHolder> rack = Context::current().scene().find<Manager>()->PH;
    for (const Handle<Zirvan>& model : rack->object().allBelow<Zirvan>()) {
        // Models with no maximum health are passed over. If none is left for the species, the
        // table's values for the level are used.
        if (model->object().name == species && model->maxHealth > 0)
            return {model->Attack, model->Defense, model->maxHealth};
    }
    return findSpecies(species)->statsAt(level);
}

}  // namespace

Contender Contender::owned(const std::string& species) {
    const SpeciesRecord record(species);
    const CreatureStats stats = statsOf(species, record.level());
    // A saved health of 0 stands for full health. With a maximum of 80, a saved 0 gives 80, 95
    // gives 80, and a negative value gives 0.
    const float saved = record.health();
    return {.side = Side::Me,
            .species = species,
            .level = record.level(),
            .stats = stats,
            .health = saved == 0 ? stats.maxHealth : std::clamp(saved, 0.0F, stats.maxHealth),
            .types = findSpecies(species)->types,
            .moves = movesOf(species)};
}

Contender Contender::fighter() {
    const Scene& scene = Context::current().scene();
    const MoveList_Story& list = *scene.find<MoveList_Story>();
    // Level, stats and types come from owned(), but health and moves are then replaced by those
    // the battle is using. The scene must hold both components.
    Contender mine = owned(scene.find<Player_Story>()->currentZirvan);
    mine.health = list.Stat_.health.CurrentVal();
    mine.moves = list.Move;
    return mine;
}

Contender Contender::enemy() {
    const Scene& scene = Context::current().scene();
    const MoveList_Story& list = *scene.find<MoveList_Story>();
    const Executer& engine = *scene.find<Executer>();
    return {.side = Side::Enemy,
            .species = list.CurrentEnemyZirvan,
            .level = list.EnemyLevel,
            .stats = findSpecies(list.CurrentEnemyZirvan)->statsAt(list.EnemyLevel),
            .health = engine.enemyCH->currentHealth,
            .types = {engine.EnemyType, engine.EnemyType2},
            .moves = list.EnemyMove};
}

float Contender::damage(const std::string& move, const Contender& target) const {
    const MoveRow* row = findMove(side, move);
    if (!row) return 0;
    const Hit hit{stats.attack, level, row->power, row->type, target.stats.defence, target.types};
    // The roll is fixed halfway between the weakest one and 1, so the same pair always gives the
    // same number. A hit without a result counts as 0, like an unknown move.
    return damageOf(hit, [] { return (weakestRoll + 1) / 2; }).value_or(0);
}

int Contender::bestMove(const Contender& target) const {
    // Of equal moves the first wins, so slot 1 is the answer when nothing does damage.
    const auto* best = ranges::max_element(
        moves, {}, [&](const std::string& move) { return damage(move, target); });
    return static_cast<int>(best - moves.begin()) + 1;
}

float Contender::hardestHit(const Contender& target) const {
    return damage(moves.at(bestMove(target) - 1), target);
}

float Contender::averageHit(const Contender& target) const {
    float sum = 0;
    for (const std::string& move : moves) sum += damage(move, target);
    // Empty slots are left out of the divisor: three moves and one empty slot divide by 3.
    return sum / static_cast<float>(std::ssize(moves) - ranges::count(moves, ""));
}

float Contender::edgeOver(const Contender& foe) const {
    // Counts the foe's blows needed to bring this one down, at no less than 1 damage each, which
    // also keeps the divisor above zero. With 50 health against an average of 20 that is 3 blows;
    // as many hits of 30 on a foe with 60 health give 1.5.
    const float blows = std::ceil(health / std::max(foe.averageHit(*this), 1.0F));
    return blows * hardestHit(foe) / foe.health;
}

}  // namespace tessaroon
