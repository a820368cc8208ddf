/*
 * Plays a story battle by looking at the scene and tapping buttons, a glance at a time. fight()
 * alternates awaitTurn(), which lets the game run until a command is possible, with takeTurn(),
 * which weighs the two Contenders and picks one action. Each action ends in press(), which finds a
 * button by the call it makes and waits for it to appear. Waits are bounded, so a stuck battle
 * ends in a DriveError and not in a hang.
 */
#include <fmt/core.h>

#include <limits>

#include "battle/BagItems.h"
#include "battle/Damage.h"
#include "battle/Executer.h"
#include "core/IAP.h"
#include "core/Player_Story.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Scene.h"
#include "support/Battler.h"

namespace tessaroon {

namespace {

constexpr double glance = 0.1;   ///< Seconds between two looks at the screen.
constexpr double patience = 20;  ///< No stretch of a battle lasts this many seconds.
constexpr int mostTurns = 500;
constexpr float lowHealth = 0.35F;
constexpr float weakEnoughToCatch = 0.5F;
/// A switch costs a turn, so it takes a reserve that is this many times better off.
constexpr float worthASwitch = 2;

bool inStock(std::string_view counter) {
    return IAP::GetDataInt(std::string(counter)) > 0;
}

/// 1 to 4, once health is low: the largest potion that is not wasted, if it outdoes the next hit.
std::optional<int> potionFor(const Contender& mine, const Contender& foe) {
    const auto full = static_cast<float>(SpeciesRecord(mine.species).maxHealth());
    // In danger at 35% of full health, or when the hardest hit would leave 1 or less: with 100 at
    // most and a hit of 40, that is from 41 down.
    const bool inDanger =
        mine.health <= std::max(lowHealth * mine.stats.maxHealth, foe.hardestHit(mine) + 1);
    if (!inDanger) return std::nullopt;
    std::optional<int> choice;
    for (int kind = 1; kind <= std::ssize(potionKinds); ++kind) {
        const PotionKind& potion = potionKinds.at(kind - 1);
        const float gain = std::min(potion.heals, full - mine.health);
        // A potion that gives back no more than an average hit takes away would gain nothing for
        // the turn it costs.
        if (!inStock(potion.counter) || gain <= foe.averageHit(mine)) continue;
        // A later kind replaces the choice only if all of it is used. With 60 missing and kinds
        // healing 20, 50 and 100, the second wins; the third is taken only if no other qualifies.
        if (!choice || gain == potion.heals) choice = kind;
    }
    return choice;
}

}  // namespace

bool Battler::inBattle() {
    const Handle<Executer> engine = game.context().scene().find<Executer>();
    return engine && !engine->turn.over();
}

bool Battler::awaitTurn() {
    for (double waited = 0; waited < patience; waited += glance) {
        // Comes before the other checks because an advert holds the game, and the turn would not
        // come back until it is closed.
        sitOutAdvert();
        if (!inBattle()) return false;
        const Turn& turn = game.context().scene().find<Executer>()->turn;
        // The turn can be open before its buttons can be tapped, so both are required.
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
            // The leading dot makes the match start at the method's name, so "Inc(1)" does not
            // match a call that merely ends in those letters.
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
    const Contender foe = Contender::enemy();
    // The switch is forced here, so any living reserve will do, however poor its edge; value()
    // throws if there is none.
    if (mustSwitch())
        return switchTo(bestReserve(foe, -std::numeric_limits<float>::infinity()).value());

    const Contender mine = Contender::fighter();
    const bool catching = wouldCatch(mine, foe);
    // If even the weakest roll of the best move fells the enemy, a potion would waste the turn.
    const bool finishing = !catching && mine.hardestHit(foe) * weakestRoll >= foe.health;
    const std::optional<int> potion = finishing ? std::nullopt : potionFor(mine, foe);
    Contender rested = mine;
    // With a potion at hand the fighter is judged as if already healed, so it is not switched out
    // for wounds that can be mended.
    if (potion) rested.health = mine.stats.maxHealth;
    const float edge = rested.edgeOver(foe);
    // At an edge of 0.8 a reserve needs more than 1.6; at 0.3 the floor of 1 applies, so that the
    // newcomer at least has the upper hand.
    const auto reserve = bestReserve(foe, std::max(1.0F, edge * worthASwitch));
    if (edge < 1 && cautious && !player().trainerBattle && !wants(foe.species)) {
        press("Run()");
    } else if (edge < 1 && reserve) {
        switchTo(*reserve);
    } else if (potion) {
        useItem(fmt::format("Inc({})", *potion));
    } else if (catching) {
        useItem("UseBall(Capsora)");
    } else {
        press(fmt::format("Fight({})", mine.bestMove(foe)));
    }
}

bool Battler::fight() {
    const int loads = game.context().scene().loads();
    for (int turns = 0; awaitTurn(); ++turns) {
        // Thrown after 500 full turns, before the next is taken.
        if (turns == mostTurns) throw DriveError("neither side can win");
        takeTurn();
    }
    // A loss is told by a scene having been loaded since the start.
    return game.context().scene().loads() == loads;
}

std::optional<int> Battler::bestReserve(const Contender& foe, float leastEdge) {
    std::optional<int> best;
    int slot = 0;
    for (const std::string& species : partyMembers(player().Slot)) {
        // Counted before members are skipped, so the number stays the one that the switch button
        // uses.
        ++slot;
        Contender member = Contender::owned(species);
        if (species == player().currentZirvan || member.health == 0) continue;
        member.health -= foe.averageHit(member);  // It is hit as it comes out.
        if (member.edgeOver(foe) <= leastEdge) continue;
        // Raising the bar leaves the best so far; on a tie the earlier slot stays.
        leastEdge = member.edgeOver(foe);
        best = slot;
    }
    return best;
}

bool Battler::wouldCatch(const Contender& mine, const Contender& foe) {
    if (player().trainerBattle || !wants(foe.species) || !inStock("capsora")) return false;
    return foe.health <= weakEnoughToCatch * foe.stats.maxHealth ||
           foe.health * weakestRoll <= mine.hardestHit(foe);
}

Player_Story& Battler::player() {
    return *game.context().scene().find<Player_Story>();
}

}  // namespace tessaroon
