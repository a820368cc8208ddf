/*
 * Places the player as a scene opens, keeps his position stored while he walks outdoors, and
 * starts a wild battle once the encounter time has run out. onWake gathers the party and the
 * scene's components before RosterStatus chooses where he stands; onStart then schedules
 * SavePosition, which stops writing once leaveSceneAt has fixed the start of the next visit.
 * Positions are kept separately for each outdoor scene in the plain store, while the party is
 * written to the secure one. Sequences that need the player to themselves go through claim, which
 * gives him to one at a time.
 */
#include "core/Player_Story.h"

#include <array>

#include "battle/BattlePanel_Story.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/Manager.h"
#include "core/OutdoorScenes.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "core/UIHolder.h"
#include "creatures/Party.h"
#include "creatures/SpeciesRecord.h"
#include "creatures/Zirvan.h"
#include "physics/WalkingBody.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "screens/PanelSync.h"
#include "world/CanvasHolder.h"
#include "world/movement/FirstPersonController.h"
#include "world/movement/RotateCamera.h"

namespace tessaroon {
namespace {

constexpr Seconds positionSavePeriod = 3s;
/// What missing keys read as.
const Vec3 noPosition{0};
// Indexed by axis, x first. Reading and writing share this array, so a stored position keeps its
// axes.
constexpr std::array positionKeys{"PlayerX", "PlayerY", "PlayerZ"};

// A scene without a stored position yields the origin, which equals noPosition and so means
// "nothing saved" to RosterStatus. A position stored as exactly the origin reads the same.
Vec3 savedPosition(const OutdoorScene& outdoors) {
    Vec3 position{0};
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = PlainPrefs::getFloat(outdoors.key(positionKeys.at(axis)));
    }
    return position;
}

void savePosition(const OutdoorScene& outdoors, Vec3 position) {
    for (int axis = 0; axis < 3; ++axis) {
        PlainPrefs::setFloat(outdoors.key(positionKeys.at(axis)), position[axis]);
    }
}

}  // namespace

void Player_Story::describe(Schema<Player_Story>& schema) {
    schema.field("PH", &Player_Story::PH);
    schema.field("ps", &Player_Story::ps, required);
    schema.field("T", &Player_Story::T);
    schema.field("canEncounter", &Player_Story::canEncounter);
    schema.field("wildZirvanBattle", &Player_Story::wildZirvanBattle);
    schema.field("trainerBattle", &Player_Story::trainerBattle);
    schema.field("BattlePanel", &Player_Story::BattlePanel);
    schema.field("cam", &Player_Story::cam);
    schema.field("bp", &Player_Story::bp);
    schema.field("RepelTime", &Player_Story::RepelTime);
    schema.field("encounterTime", &Player_Story::encounterTime);
    schema.field("Slot", &Player_Story::Slot);
    schema.field("currentZirvan", &Player_Story::currentZirvan);
    schema.field("currentWildZirvan", &Player_Story::currentWildZirvan);
    schema.field("currentBiome", &Player_Story::currentBiome);
    schema.field("currentZirvanGO", &Player_Story::currentZirvanGO);
    schema.field("currentZirvanClass", &Player_Story::currentZirvanClass);
    schema.field("FP", &Player_Story::FP);
    // Required because RosterStatus and spotNamed dereference it without a test.
    schema.field("defaultSpawn", &Player_Story::defaultSpawn, required);
    // One method is registered under a separate name for each outdoor scene. onStart builds its
    // name in the same way, so the two must change together.
    for (const OutdoorScene& outdoors : outdoorScenes()) {
        schema.method(outdoors.key("SavePosition"), &Player_Story::SavePosition);
    }
    schema.method("RestoreAll", &Player_Story::RestoreAll);
    schema.method("SpecialPerson", &Player_Story::SpecialPerson);
    schema.method("Battle", &Player_Story::Battle);
    schema.method("Ran", &Player_Story::Ran);
    schema.method("TrainerDefeat", &Player_Story::TrainerDefeat);
    schema.method("Lost", &Player_Story::Lost);
    schema.method("SwitchZirvan", &Player_Story::SwitchZirvan);
}

void Player_Story::onWake() {
    Slot = savedParty();
    E = scene().find<Executer>();
    ui = scene().find<UIHolder>();
    ML = scene().find<MoveList_Story>();
    M = scene().find<Manager>();
    C = scene().find<CanvasHolder>();
    FP = object().get<FirstPersonController>();
    if (!cam) cam = object().get<RotateCamera>()->OriginTransform->object();
    canEncounter = true;
    // Comes last because it needs the party in Slot to tell whether all have fainted.
    RosterStatus();
}

void Player_Story::onStart() {
    wildZirvanBattle = false;
    trainerBattle = false;
    if (const OutdoorScene* outdoors = outdoorScene(scene().name())) {
        callEvery(outdoors->key("SavePosition"), positionSavePeriod, positionSavePeriod);
    }
}

void Player_Story::onFrame() {
    // claim has to be the last test, since it takes the player as a side effect. Tested earlier,
    // it would take him in a frame that starts no battle.
    if (encounterTime > 0 || !canEncounter || !claim()) return;
    canEncounter = false;
    start(Battle());
}

void Player_Story::RosterStatus() {
    const OutdoorScene* outdoors = outdoorScene(scene().name());
    // The default spawn is moved first, because spotNamed falls back on it as well.
    if (outdoors) defaultSpawn->setPosition(outdoors->spawn);
    placeAt(*defaultSpawn);
    if (!outdoors) return;

    const std::string centre = PlainPrefs::getString(outdoors->key(savedKeys::lastCenter));
    const Vec3 saved = savedPosition(*outdoors);
    // Until its first healing centre has been visited, the journey begins at home every time.
    const bool beginsAtHome = outdoors->isFirst() && centre.empty();
    // A wiped-out party returns to the last healing centre even if a walking position is stored.
    // If the scene has no object of the centre's name, the default spawn serves.
    if (beginsAtHome || partyWipedOut(Slot)) {
        placeAt(spotNamed(centre));
        // Outside the first scene, a wipe-out without a visited centre stores the origin, so the
        // next visit finds no saved position and stays at the default spawn.
        const bool spotKnown = outdoors->isFirst() || !centre.empty();
        savePosition(*outdoors, spotKnown ? transform().position() : noPosition);
    } else if (saved != noPosition) {
        // Only the position is stored, so he keeps the default spawn's rotation from placeAt.
        moveTo(saved);
    }
}

Transform& Player_Story::spotNamed(const std::string& name) const {
    const Handle<Object> spot = scene().findNamed(name);
    return spot ? spot->transform() : *defaultSpawn;
}

bool Player_Story::claim() {
    // The old value decides: the first call finds false, sets true and succeeds; a second call
    // finds true and fails until release.
    return !std::exchange(taken, true);
}

void Player_Story::allowWalking(bool allowed) {
    FP->setEnabled(allowed);
    M->LJoystick->setActive(allowed);
}

void Player_Story::placeAt(const Transform& spot) {
    moveTo(spot.position());
    transform().setRotation(spot.rotation());
    // The view has a rotation of its own below the body, so turning the body alone would leave the
    // old tilt.
    object().get<RotateCamera>()->OriginTransform->setLocalRotation(noRotation);
}

void Player_Story::moveTo(Vec3 position) {
    transform().setPosition(position);
    object().get<WalkingBody>()->velocity = Vec3{0};
}

void Player_Story::SavePosition() {
    const OutdoorScene* outdoors = outdoorScene(scene().name());
    // After leaveSceneAt, a timed save would overwrite the chosen starting point with the spot
    // where he happens to stand.
    if (outdoors && !leaving) savePosition(*outdoors, transform().position());
}

void Player_Story::leaveSceneAt(Vec3 position) {
    if (const OutdoorScene* outdoors = outdoorScene(scene().name()))
        savePosition(*outdoors, position);
    leaving = true;
}

void Player_Story::RecieveZirvan(int slot, const std::string& name) {
    // Slots count from 1 and the party's indices from 0, so slot 6 is index 5. Other numbers are
    // ignored before either the store or the party is touched.
    if (!isPartySlot(slot)) return;
    SecurePrefs::setString(slotKey(slot), name);
    Slot.at(slot - 1) = name;
}

void Player_Story::RestoreAll() {
    for (const std::string& species : Slot) {
        if (!species.empty()) SpeciesRecord(species).heal();
    }
}

}  // namespace tessaroon
