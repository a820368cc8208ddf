/*
 * Runs the two halves of a turn and keeps what both sides fight with. UseMove takes the player's
 * command, has Executer carry it out and starts EnemyAttack, which waits, answers with a random
 * move and lets CheckHealth decide how the player goes on. Executer works on the gauges, message
 * line and enemy name held here, while its enemy_died flag and its turn tell EnemyAttack whether
 * an answer is still due.
 */
#include "battle/MoveList_Story.h"

#include <utility>

#include "battle/Barscript.h"
#include "battle/BattlePanel_Story.h"
#include "battle/EnemyZirvan.h"
#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "core/Labels.h"
#include "core/Player_Story.h"
#include "creatures/KnownMoves.h"
#include "creatures/Species.h"
#include "creatures/ZirvanStats.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

constexpr int tutorialLevel = 5;

/// The seconds that the enemy waits around its answer to a move.
constexpr int answerDelay = 2;

}  // namespace

void MoveList_Story::describe(Schema<MoveList_Story>& schema) {
    schema.field("Move", &MoveList_Story::Move);
    schema.field("EnemyMove", &MoveList_Story::EnemyMove);
    schema.field("CurrentEnemyZirvan", &MoveList_Story::CurrentEnemyZirvan);
    schema.field("EnemyLevel", &MoveList_Story::EnemyLevel);
    schema.field("bttleTxt", &MoveList_Story::bttleTxt);
    schema.field("TrainerSlot", &MoveList_Story::TrainerSlot);
    schema.field("CurrentEnemyZirvanGO", &MoveList_Story::CurrentEnemyZirvanGO);
    schema.field("CurrentEnemyZirvanClass", &MoveList_Story::CurrentEnemyZirvanClass);
    schema.field("MyBar", &MoveList_Story::MyBar);
    schema.field("EnemyBar", &MoveList_Story::EnemyBar);
    schema.field("enemyAttack", &MoveList_Story::enemyAttack);
    schema.property<Node>(
        "Stat_", [](const MoveList_Story& self) { return self.Stat_.write(); },
        [](MoveList_Story& self, const Node& values) { self.Stat_.read(values); });
    schema.method("MoveChecker", &MoveList_Story::MoveChecker);
    schema.method("EnemyMoveChecker", &MoveList_Story::EnemyMoveChecker);
    schema.method("UseMove", &MoveList_Story::UseMove);
}

void MoveList_Story::onWake() {
    E = object().get<Executer>();
}

void MoveList_Story::onStart() {
    // In the tutorial p and bp stay empty. hideGuide tests for that, but MoveChecker reads p
    // directly and so belongs to the other battles.
    if (E->tut()) return;
    p = scene().find<Player_Story>();
    bp = p->BattlePanel->get<BattlePanel_Story>();
}

void MoveList_Story::MoveChecker() {
    // The defaults go in first because fill may leave the slots untouched.
    Move = defaultMoves(p->currentZirvan);
    fill(Move, Side::Me, p->currentZirvan);
}

void MoveList_Story::EnemyMoveChecker() {
    // Reads CurrentEnemyZirvan, so ChangeCurrentE_Zirvan has to come first; it also puts in the
    // default moves that this may replace.
    fill(EnemyMove, Side::Enemy, CurrentEnemyZirvan);
}

void MoveList_Story::fill(MoveSlots& slots, Side side, const std::string& species) {
    const MoveSlots& known = service<KnownMoves>().of(species).Move;
    // Fixed moves win over known ones. The first known slot stands for the whole set: if it is
    // empty, the set is not used.
    if (const MoveSlots* fixed = fixedMoves(side, species)) {
        slots = *fixed;
    } else if (!known[0].empty()) {
        slots = known;
    }
}

void MoveList_Story::ChangeCurrentE_Zirvan(const std::string& n, Object& i) {
    CurrentEnemyZirvan = n;
    CurrentEnemyZirvanGO = &i;
    CurrentEnemyZirvanClass = i.get<EnemyZirvan>();
    CurrentEnemyZirvanClass->Level = EnemyLevel;
    if (E->tut()) EnemyLevel = tutorialLevel;
    EnemyMove = defaultMoves(n);
    EnemyBar = i.getBelow<HealthBar>();
    Stat_.enemyHealth.bar = EnemyBar->Bar;
    // The message name is built from the species, so "Kodol" sends "XKodolStats". The spelling of
    // n therefore has to match exactly.
    ZirvanStats::Instance().object().send("X" + n + "Stats", *CurrentEnemyZirvanClass);
}

void MoveList_Story::UseMove(int slot) {
    // Slots count from 1 here and from 0 in Move. The lower bound also keeps the cast below from
    // turning 0 or a negative number into a huge index.
    if (slot < 1 || std::cmp_greater(slot, Move.size())) return;
    const std::string move = Move[static_cast<size_t>(slot) - 1];
    // takeCommand comes last, so a press on an empty slot does not use up the player's command.
    if (move.empty() || !E->turn.takeCommand()) return;

    // The blow has to land before EnemyAttack starts, because that routine asks first whether the
    // enemy fainted or the turn closed.
    E->ExecuteMove(Side::Me, move);
    announce("You used " + move);
    start(EnemyAttack(answerDelay));
    E->commandPanel().setActive(false);
    hideGuide();
}

Routine MoveList_Story::EnemyAttack(int seconds) {
    // A faint and a flight have both started the routine that carries the battle on.
    if (E->enemy_died || E->turn.closed()) co_return;
    enemyAttack = true;
    E->commandPanel().setActive(false);
    co_await Seconds(seconds);
    EnemyUseMove();
    // If the enemy's own move closed the turn, CheckHealth is skipped, and with it the offer of
    // new commands.
    if (!E->turn.closed()) {
        co_await Seconds(seconds);
        clearMessage();
        E->CheckHealth(Side::Me);
    }
    enemyAttack = false;
}

void MoveList_Story::EnemyUseMove() {
    const int slots = static_cast<int>(EnemyMove.size());
    // Cuts off the empty slots at the end. With four slots and only the first two filled, it stops
    // at 2 and the second draw picks index 0 or 1. It goes no lower than 1, so there is always an
    // index to draw.
    int lastFilled = slots;
    while (lastFilled > 1 && EnemyMove[static_cast<size_t>(lastFilled) - 1].empty()) --lastFilled;
    int drawn = random().below(0, slots);
    if (lastFilled < slots) drawn = random().below(0, lastFilled);

    const std::string move = EnemyMove[static_cast<size_t>(drawn)];
    E->ExecuteMove(Side::Enemy, move);
    announce((E->tut() ? "Brenlow used " : "Enemy used ") + move);
    hideGuide();
}

float MoveList_Story::SummedExperience(bool wildBattle) const {
    return experienceYield(CurrentEnemyZirvan, EnemyLevel, wildBattle);
}

void MoveList_Story::announce(const std::string& message) {
    showCaption(*bttleTxt, message);
}

void MoveList_Story::clearMessage() {
    bttleTxt->text.clear();
}

void MoveList_Story::hideGuide() {
    if (bp) bp->guiderText->object().setActive(false);
}

}  // namespace tessaroon
