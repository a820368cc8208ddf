#include <fmt/core.h>

#include "battle/BagItems.h"
#include "battle/ElementChart.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/MoveTable.h"
#include "core/IAP.h"
#include "scene/Scene.h"
#include "support/Battler.h"

namespace tessaroon {

namespace {

constexpr double glance = 0.1;   ///< Seconds between two looks at the screen.
constexpr double patience = 20;  ///< No stretch of a battle lasts this many seconds.
constexpr int mostTurns = 500;
constexpr float lowHealth = 0.3F;

}  // namespace

bool Battler::inBattle() {
    const Handle<Executer> engine = game.context().scene().find<Executer>();
    return engine && !engine->turn.over();
}

bool Battler::awaitTurn() {
    for (double waited = 0; waited < patience; waited += glance) {
        sitOutAdvert();
        if (!inBattle()) return false;
        const Turn& turn = game.context().scene().find<Executer>()->turn;
        if ((turn.choosing() || turn.mustSwitch()) && !game.state().buttons.empty()) return true;
        game.wait(glance);
    }
    throw DriveError("the battle neither ends nor gives the turn back");
}

void Battler::sitOutAdvert() {
    if (game.context().clock.holds > 0) press("Close()");
}

std::optional<std::string> Battler::buttonCalling(const std::string& partOfCall) {
    for (const GameState::Button& button : game.state().buttons) {
        for (const std::string& call : button.calls) {
            if (call.find("." + partOfCall) != std::string::npos) return button.path;
        }
    }
    return std::nullopt;
}

void Battler::press(const std::string& call) {
    for (double waited = 0; waited < patience; waited += glance) {
        if (const auto path = buttonCalling(call)) return game.tap(*path);
        game.wait(glance);
    }
    throw DriveError("no button calls " + call);
}

void Battler::useItem(const std::string& call) {
    press("Bag(1)");
    press(call);
}

void Battler::switchTo(int slot) {
    if (!mustSwitch()) press("SwitchZirvan()");
    press(fmt::format("SwitchZirvan(Slot{})", slot));
}

bool Battler::mustSwitch() {
    return game.context().scene().find<Executer>()->turn.mustSwitch();
}

void Battler::takeTurn() {
    if (mustSwitch()) {
        press("SwitchZirvan(Slot");
    } else if (const auto potion = potionToUse()) {
        useItem(fmt::format("Inc({})", *potion));
    } else {
        press(fmt::format("Fight({})", bestMove()));
    }
}

bool Battler::fight() {
    const int loads = game.context().scene().loads();
    for (int turns = 0; awaitTurn(); ++turns) {
        if (turns == mostTurns) throw DriveError("neither side can win");
        takeTurn();
    }
    return game.context().scene().loads() == loads;
}

std::optional<int> Battler::potionToUse() {
    const Gauge& health = game.context().scene().find<MoveList_Story>()->Stat_.health;
    if (health.CurrentVal() > lowHealth * health.MaxVal()) return std::nullopt;
    for (size_t kind = potionKinds.size(); kind > 0; --kind) {
        if (IAP::GetDataInt(std::string(potionKinds[kind - 1].counter)) > 0) return kind;
    }
    return std::nullopt;
}

int Battler::bestMove() {
    const Scene& scene = game.context().scene();
    const MoveSlots& moves = scene.find<MoveList_Story>()->Move;
    const Executer& executer = *scene.find<Executer>();
    const Typing enemy{executer.EnemyType, executer.EnemyType2};
    const auto* best = std::ranges::max_element(moves, {}, [&](const std::string& move) {
        const MoveRow* row = findMove(Side::Me, move);
        return row ? static_cast<float>(row->power) * elementFactor(row->type, enemy) : -1;
    });
    return static_cast<int>(best - moves.begin()) + 1;
}

}  // namespace tessaroon
