/*
 * Keeps the move slots that all models of a species share in step with the plain prefs, and lets
 * an enemy take moves by level instead. onLoad finds the table rows by the object's name, and the
 * later steps rely on them. Lessons reach the same slots through Grow, which the schema exposes by
 * name.
 */
#include "creatures/MoveSet.h"

#include <fmt/core.h>
#include <algorithm>
#include <utility>

#include "base/Ranges.h"
#include "battle/EnemyZirvan.h"
#include "battle/MoveList_Story.h"
#include "core/Prefs.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

using enum EnemyMode::Moment;
using enum EnemyMode::Outcome;

void MoveSet::describe(Schema<MoveSet>& schema) {
    schema.field("enemy", &MoveSet::enemy);
    schema.method("Grow", &MoveSet::Grow);
}

void MoveSet::onLoad() {
    row = findMoveSet(object().name);
    mode = enemy ? findEnemyMode(object().name) : nullptr;
}

void MoveSet::onWake() {
    // An enemy with a mode loads the saved moves only for AfterLoading. Loading must come before
    // the check below, since the band is then copied over the loaded slots.
    if (row && (!mode || mode->moment == AfterLoading)) load();
    if (mode && mode->moment != AtStart) CheckEnemyMoves();
}

void MoveSet::onStart() {
    if (mode && mode->moment == AtStart) CheckEnemyMoves();
}

void MoveSet::load() {
    for (size_t index = 0; index < row->defaults.size(); ++index) {
        const std::string key = keyOf(static_cast<int>(index) + 1);
        std::string& move = known().Move[index];
        move = PlainPrefs::getString(key);
        // A slot without a default still takes its saved move, but nothing is written back, so no
        // key is made for an empty slot.
        if (row->defaults[index].empty()) continue;
        if (move.empty()) move = row->defaults[index];
        PlainPrefs::setString(key, move);
    }
}

void MoveSet::Grow(int lvl) {
    if (!row) return;
    for (const MoveSetRow::Lesson& lesson : row->lessons) {
        if (lesson.level != lvl) continue;
        // Slot 5 lies outside the four, and ReplaceMove would ignore it, so this move is kept in
        // memory only.
        if (lesson.slot == extraSlot) {
            known().ExtraMove = lesson.move;
        } else {
            ReplaceMove(lesson.slot, std::string(lesson.move));
        }
    }
}

void MoveSet::ReplaceMove(int slot, const std::string& move) {
    MoveSlots& moves = known().Move;
    if (slot < 1 || std::cmp_greater(slot, moves.size())) return;
    moves[static_cast<size_t>(slot) - 1] = move;
    PlainPrefs::setString(keyOf(slot), move);
}

void MoveSet::CheckEnemyMoves() {
    const Handle<MoveList_Story> ml = scene().find<MoveList_Story>();
    if (!ml) return;
    const int level = object().get<EnemyZirvan>()->LevelReturn();
    if (const MoveSlots* band = mode->movesAt(level)) {
        if (mode->outcome == IntoSpeciesSlots) {
            // The band's moves fill the first slots; a move learned beyond them stays.
            std::copy(band->begin(), ranges::find(*band, ""), known().Move.begin());
        } else {
            ml->EnemyMove = *band;
        }
    }
    if (mode->species == "Paidri" && (level < 6 || level > 20)) {
        log().info(fmt::format("wasnt right agfe, : {}", level));
    }
    // The checker also runs when no band matched: Zeve at level 5 leaves EnemyMove untouched and
    // still gets here.
    if (mode->outcome != BandStands) ml->EnemyMoveChecker();
}

KnownMoves::Slots& MoveSet::known() {
    return service<KnownMoves>().of(object().name);
}

// Slot 2 of Vapain gives "Vapain (Vapain)Move2". Saved moves are found by this exact text, so
// changing it would orphan them.
std::string MoveSet::keyOf(int slot) {
    return fmt::format("{0} ({0})Move{1}", object().name, slot);
}

}  // namespace tessaroon
