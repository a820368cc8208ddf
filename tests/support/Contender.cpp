#include "support/Contender.h"

#include <algorithm>

#include "battle/CurrentHealth.h"
#include "battle/Damage.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/MoveTable.h"
#include "creatures/MoveSet.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Scene.h"

namespace tessaroon {

namespace {

MoveSlots movesOf(const std::string& species) {
    if (const MoveSlots* fixed = fixedMoves(Side::Me, species)) return *fixed;
    const MoveSlots& known = Context::current().service<KnownMoves>().of(species).Move;
    return known.front().empty() ? defaultMoves(species) : known;
}

}  // namespace

Contender Contender::owned(const std::string& species) {
    const SpeciesRecord record(species);
    const float saved = record.health();
    return {.side = Side::Me,
            .species = species,
            .level = record.level(),
            .health = saved == 0 ? static_cast<float>(record.maxHealth()) : std::max(saved, 0.0F),
            .types = findSpecies(species)->types,
            .moves = movesOf(species)};
}

Contender Contender::enemy() {
    const Scene& scene = Context::current().scene();
    const MoveList_Story& list = *scene.find<MoveList_Story>();
    const Executer& engine = *scene.find<Executer>();
    return {.side = Side::Enemy,
            .species = list.CurrentEnemyZirvan,
            .level = list.EnemyLevel,
            .health = engine.enemyCH->currentHealth,
            .types = engine.EnemyType,
            .moves = list.EnemyMove};
}

float Contender::damage(const std::string& move, const Contender& target) const {
    const MoveRow* row = findMove(side, move);
    if (!row) return 0;
    const Hit hit{stats().attack, level, row->power, row->type, target.stats().defence, target.types};
    return damageOf(hit, [] { return (weakestRoll + 1) / 2; }).value_or(0);
}

int Contender::bestMove(const Contender& target) const {
    const auto* best = std::ranges::max_element(
        moves, {}, [&](const std::string& move) { return damage(move, target); });
    return static_cast<int>(best - moves.begin()) + 1;
}

float Contender::hardestHit(const Contender& target) const {
    return damage(moves.at(bestMove(target) - 1), target);
}

float Contender::averageHit(const Contender& target) const {
    float sum = 0;
    for (const std::string& move : moves) sum += damage(move, target);
    return sum / static_cast<float>(std::ssize(moves) - std::ranges::count(moves, ""));
}

float Contender::edgeOver(const Contender& foe) const {
    const float turnsStanding = health / std::max(foe.averageHit(*this), 1.0F);
    return turnsStanding * hardestHit(foe) / foe.health;
}

}  // namespace tessaroon
