/*
 * Leads out of one outdoor scene into another, and receives the player when he comes back. The
 * sequence freezes him, records the arrival spot as his place in this scene, fades out, and stores
 * the next scene before showing the loading object. When a scene starts, the exit first moves a
 * player standing on it to the arrival spot, then stays shut for three seconds so that it does not
 * take him straight out again.
 */
#include "world/EndScene.h"

#include "core/Fades.h"
#include "core/LoadingScreen.h"
#include "core/OutdoorScenes.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "core/UIHolder.h"
#include "physics/BoxCollider.h"
#include "scene/Faults.h"
#include "scene/Schema.h"
#include "ui/Image.h"

namespace tessaroon {
namespace {

/// The scenes after this one are loaded by the name that the loading screen has of its own.
constexpr int lastNamedScene = 4;
/// A player this near to a spot, or to the exit's box, stands on it.
constexpr float reach = 0.6F;

}  // namespace

void EndScene::describe(Schema<EndScene>& schema) {
    schema.field("LevelToLoad", &EndScene::LevelToLoad, required);
    schema.field("LoadGO", &EndScene::LoadGO, required);
    schema.field("arrivalSpot", &EndScene::arrivalSpot, required);
}

void EndScene::onStart() {
    bxc = object().get<BoxCollider>();
    const Vec3 player = p->transform().position();
    if (covers(player) || glm::distance(player, arrivalSpot->position()) < reach) {
        p->placeAt(*arrivalSpot);
    }
    start(openLater());
}

// Compares in the exit's local space, with half the box's size plus the reach on each axis. For a
// width of 4 the limit is 2.6 from the centre, so 2.5 is covered and 2.7 is not. The collider is
// fetched here because validate also calls this, and bxc is set only in onStart.
bool EndScene::covers(Vec3 point) const {
    const BoxCollider& box = *object().get<BoxCollider>();
    const Vec3 offset = glm::abs(transform().toLocal(point) - box.center);
    return glm::all(glm::lessThan(offset, box.size / 2.0F + reach));
}

Routine EndScene::openLater() {
    bxc->setEnabled(false);
    co_await 3s;
    bxc->setEnabled(true);
}

// Does not release the player, so no other sequence of this scene can claim him while the next one
// loads.
Routine EndScene::sequence() {
    p->canEncounter = false;
    p->allowWalking(false);
    p->leaveSceneAt(arrivalSpot->position());
    co_await fadeOut(ui->blk, 1s);
    PlainPrefs::setInt(savedKeys::lastScene, LevelToLoad);
    LoadGO->setActive(true);
    const OutdoorScene* next = outdoorScene(LevelToLoad);
    // For scene 3 the name is handed over; for scene 5 the loading screen keeps its own.
    if (next && LevelToLoad <= lastNamedScene) LoadGO->get<LoadingScreen>()->sceneName = next->name;
}

void EndScene::validate(Faults& faults) const {
    if (!outdoorScene(LevelToLoad))
        faults.add(transform().where(), "LevelToLoad names no outdoor scene");
    // Has to come before covers, which dereferences the collider.
    if (!object().get<BoxCollider>()) {
        faults.add(transform().where(), "an exit needs a BoxCollider");
    } else if (covers(arrivalSpot->position())) {
        faults.add(transform().where(), "the arrival spot lies within the exit");
    }
}

}  // namespace tessaroon
