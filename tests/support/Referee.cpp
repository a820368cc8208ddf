/*
 * Checks the rules of the game while a driver plays it. Constructing a Referee hooks watchFrame()
 * into the driver, which then runs after each frame. Logged errors, counters and the order of the
 * party are checked every time, the costlier rules once in 60 frames. Some breaches throw a Foul
 * at once; states that are fine for a moment go through allow(), which throws when they have held
 * for too many looks in a row.
 */
#include "support/Referee.h"

#include <fmt/format.h>

#include <algorithm>

#include "Landmark.h"
#include "Services.h"
#include "base/Ranges.h"
#include "battle/Executer.h"
#include "core/Catalogue.h"
#include "core/Player_Story.h"
#include "creatures/SpeciesRecord.h"
#include "navigation/Navigation.h"
#include "physics/Physics.h"
#include "physics/WalkingBody.h"
#include "scene/Scene.h"
#include "ui/Arrangement.h"
#include "ui/Display.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Joystick.h"
#include "world/CaveTrigger.h"
#include "world/MovePlayer.h"

namespace tessaroon {
namespace {

constexpr int framesPerSecond = 60;
constexpr int minute = 60;
constexpr float underTheWorld = -36;
constexpr float elbowRoom = 2;  ///< Blocks.
constexpr float doorReach = 3.5F;

/// The scenes that end on a screen with nothing left to do.
bool hasFinalScreen(const std::string& scene) {
    return scene == "RealWorld" || scene == "Showcase";
}

void require(bool kept, const std::string& foul) {
    if (!kept) throw Foul(foul);
}

void requireSound(const Party& party) {
    const auto foul = [&](const char* what) {
        throw Foul(fmt::format("the party [{}] has {}", fmt::join(party, ", "), what));
    };
    // Starting at the second slot is enough, since both faults show at the later of two slots. An
    // empty slot followed by a filled one is a gap; empty slots at the end are fine.
    for (std::size_t slot = 1; slot < party.size(); ++slot) {
        if (party[slot].empty()) continue;
        if (party[slot - 1].empty()) foul("a gap");
        if (ranges::count(party, party[slot]) > 1) foul("a repeated species");
    }
}

template <class Kind>
bool anyIs(const std::vector<Reachable>& controls) {
    // The cast gives null for a control of another kind, which counts as false.
    return ranges::any_of(controls,
                          [](const Reachable& each) { return dynamic_cast<Kind*>(each.control); });
}

Handle<WalkingBody> walkerOf(const Scene& scene) {
    const Handle<Object> player = scene.findTagged("Player");
    // Null if the scene has no player, which the callers take as nothing to check.
    return player ? player->get<WalkingBody>() : nullptr;
}

template <class Door>
bool reachesAny(Context& context, Vec3 feet) {
    return ranges::any_of(context.scene().findAll<Door>(), [&](const Handle<Door>& door) {
        const Vec3 goal = Landmark(door->object()).standingSpot(feet);
        const auto route =
            context.service<Navigation>().findRoute(feet, goal, NavMesh::Triggers::Avoid);
        // A route may stop short of its goal, so its existence proves little. Its end must lie
        // within reach of the door: 3 away counts, 4 does not.
        return route && glm::distance(route->corners.back(), goal) < doorReach;
    });
}

}  // namespace

Referee::Referee(Driver& driver) : game(driver) {
    // The driver has one such hook, so another watcher that sets it would replace this one. The
    // hook holds this object's address, which is why a Referee cannot be copied and clears the
    // hook when it goes.
    game.afterFrame = [this] { watchFrame(); };
}

Referee::~Referee() {
    game.afterFrame = nullptr;
}

void Referee::watchFrame() {
    for (const std::string& error : game.context().log.takeErrors()) throw Foul("logged: " + error);
    checkCounters();
    requireSound(savedParty());
    // From here on the code runs at frames 60, 120 and so on, once per second of play. The counts
    // in allow() are seconds because of this.
    if (++frames % framesPerSecond != 0) return;

    if (std::exchange(loads, game.context().scene().loads()) != loads) lasted.clear();
    checkParty();
    checkFooting();
    checkBattle();
    checkWayOut();
    // An ending scene may leave nothing to press, so the checks below would report it wrongly.
    if (hasFinalScreen(game.context().scene().name())) return;
    checkFreedom();
    checkPicture();
}

void Referee::checkCounters() {
    const auto check = [&wallet = game.game().services().saved.wallet](std::string_view counter) {
        if (wallet.getInt(counter) < 0) throw Foul(fmt::format("{} is negative", counter));
    };
    check(WalletStore::gold);
    check(WalletStore::diamonds);
    for (const CatalogueItem& item : catalogue) check(item.id);
}

void Referee::checkParty() {
    const Party party = savedParty();
    for (const std::string& species : party) {
        if (species.empty()) continue;
        const SpeciesRecord record(species);
        // A fainted creature may have a negative health on record; for any other it is a foul.
        require(record.health() >= 0 || record.fainted(), species + "'s health is negative");
        require(record.experience() >= 0, species + "'s experience is negative");
    }
    if (const auto player = game.context().scene().find<Player_Story>())
        require(player->Slot == party, "the party is not the one that is saved");
}

void Referee::checkFooting() {
    const Handle<WalkingBody> walker = walkerOf(game.context().scene());
    if (!walker) return;
    const Vec3 hips = walker->transform().position();
    require(hips.y > underTheWorld, "the player has fallen out of the world");
    // Looks straight down from the hips without a limit of distance. Water counts as ground, and a
    // jump or a short gap is forgiven, because the ray must miss ten times in a row.
    const auto ground = game.context().service<Physics>().raycast(hips, -axes::up, Physics::endless,
                                                                  Layer::Scenery | Layer::Water);
    allow("there is no ground under the player", !ground, 10);
}

void Referee::checkFreedom() {
    const Display& display = game.context().service<Display>();
    const std::vector<Reachable> controls = display.reachableControls();
    // The game must allow moving and the joystick must be within reach; a stick covered by another
    // screen does not count.
    const bool moves = game.canMove() && anyIs<Joystick>(controls);
    const bool presses =
        moves || anyIs<InputField>(controls) || !display.pressableButtons().empty();
    allow("the player can neither move nor press anything", !presses, minute);

    const Scene& scene = game.context().scene();
    const Handle<Executer> battle = scene.find<Executer>();
    const bool fighting = battle && !battle->turn.over();
    // Catches a player who can still press buttons, but none that leads back to walking. A running
    // battle is exempt, and so is a scene without a walking player.
    allow("no button lets the player move again", !moves && !fighting && walkerOf(scene),
          10 * minute);
    const Handle<Player_Story> player = scene.find<Player_Story>();
    allow("the player looks at the story world but cannot move", !moves && player && game.canLook(),
          minute);
    allow("the player walks, but no door or battle can have him",
          moves && player && player->claimed(), 10);
}

void Referee::checkBattle() {
    const Handle<Executer> battle = game.context().scene().find<Executer>();
    if (!battle) return;
    const Turn& turn = battle->turn;
    // True while the battle is busy by itself, with neither a move nor a switch asked of the
    // player. That may last a minute, the whole battle an hour.
    const bool waits = !turn.over() && !turn.choosing() && !turn.mustSwitch();
    allow("the battle does not give the turn back", waits && !turn.closed(), minute);
    allow("the battle does not end", !turn.over(), 60 * minute);
}

void Referee::checkPicture() {
    const Display& display = game.context().service<Display>();
    bool veiled = false;
    for (const PlacedWidget& placed : display.layOutAll(false)) {
        const auto* graphic = dynamic_cast<const Graphic*>(placed.widget);
        if (!graphic || !graphic->isVisible()) continue;
        const auto* image = dynamic_cast<const Image*>(graphic);
        const Vec2 share = placed.placement.pixelBounds().size() / display.screenSize;
        // Overwritten at each visible graphic, so the last one in the list decides. It counts as a
        // veil if it is an image with neither sprite nor camera that covers over 99% of both width
        // and height: 1270 of 1280 pixels is enough, 1260 is not.
        veiled = image && !image->sprite && !image->camera && std::min(share.x, share.y) > 0.99F;
    }
    allow("the screen is left black", veiled, 20);
}

void Referee::checkWayOut() {
    Context& context = game.context();
    const Handle<WalkingBody> walker = walkerOf(context.scene());
    // While the player cannot move, the counts below neither grow nor start again.
    if (!walker || !game.canMove()) return;

    const Vec3 feet = walker->feet();
    // The box grows around all the places where the feet have been. Once its diagonal exceeds 2
    // blocks, it shrinks to the present spot and the count starts again. A player pacing within
    // one block for 180 looks is therefore wedged in.
    roamed = roamed.joined({feet, feet});
    const bool roams = glm::length(roamed.size()) > elbowRoom;
    if (roams) roamed = {feet, feet};
    allow("the player is wedged in", !roams, 3 * minute);

    // Searching routes to all doors is done every 20 seconds. After a failure it is repeated each
    // second, so a single route found clears the suspicion and the five minutes count real
    // searches.
    if (frames % (20 * framesPerSecond) == 0 || cutOff) {
        cutOff = context.scene().find<Player_Story>() && !reachesAny<MovePlayer>(context, feet) &&
                 !reachesAny<CaveTrigger>(context, feet);
    }
    allow("the player is cut off from every door", cutOff, 5 * minute);
}

void Referee::allow(const std::string& state, bool holds, int seconds) {
    // The text is the key, so two states must not share one. A break erases the entry, which also
    // lets suspicious() turn false again. With a limit of 10, nine looks in a row pass and the
    // tenth throws.
    if (!holds) {
        lasted.erase(state);
    } else if (++lasted[state] >= seconds) {
        throw Foul(fmt::format("for {} s, {}", seconds, state));
    }
}

}  // namespace tessaroon
