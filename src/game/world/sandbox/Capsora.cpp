#include "world/sandbox/Capsora.h"

#include "physics/Body.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "world/movement/ZirvanMovement.h"
#include "world/sandbox/Rarity.h"
#include "world/sandbox/VoxelManager.h"
#include "world/sandbox/VoxelPlayer.h"
#include "world/sandbox/VoxelUI.h"

namespace tessaroon {
namespace {

constexpr float hopSpeed = 4;  ///< After a hit, so that the ball lands where the creature stood.
/// Below this speed a ball lies still.
constexpr float stillSpeed = 0.2F;
constexpr float settledLife = 2;
/// Of a ball that never settles, such as one that rolls down a slope into the lake.
constexpr float longestLife = 20;

}  // namespace

void Capsora::describe(Schema<Capsora>& schema) {
    schema.field("ParticlePrefab", &Capsora::ParticlePrefab, required);
    schema.field("caughtEffect", &Capsora::caughtEffect, required);
    schema.field("puffEffect", &Capsora::puffEffect, required);
    schema.field("CapturedZRV", &Capsora::CapturedZRV);
    schema.method("Check", &Capsora::Check);
    schema.method("Capture", &Capsora::Capture);
}

void Capsora::onWake() {
    m = scene().find<VoxelManager>();
    VP = scene().find<VoxelPlayer>();
}

void Capsora::onCollision(Object& other) {
    // Of two balls that arrive in one step, only the first finds the creature there.
    if (!other.hasTag("Zirvan") || !other.active()) return;
    CapturedZRV = other;
    other.setActive(false);
    object().get<Body>()->velocity = axes::up * hopSpeed;
    show(puffEffect, other);
    ParticlePrefab->setActive(true);
    if (const auto creature = other.get<ZirvanMovement>()) Check(creature->thisName);
}

void Capsora::Check(const std::string& c) {
    Rate(static_cast<int>(VP->BallType) + 1, m->tierOf(c));
}

void Capsora::Rate(int v, int CaptureChance) {
    if (const auto holds = rarity::drawCatch(random(), v, CaptureChance))
        start(Capture(*holds ? 1 : 0));
}

void Capsora::onFrame() {
    const bool still = glm::length(object().get<Body>()->velocity) < stillSpeed;
    settled = still ? settled + deltaTime() : 0;
    thrownFor += deltaTime();
    if (deciding == 0 && (settled >= settledLife || thrownFor >= longestLife)) object().destroy();
}

Routine Capsora::Capture(int i) {
    const bool holds = i == 1 || object().name == "Zelquor";
    const Handle<Object> rolledFor = CapturedZRV;
    ParticlePrefab->setActive(true);
    ++deciding;
    co_await 3s;
    --deciding;
    ParticlePrefab->setActive(false);
    if (holds) {
        show(caughtEffect, object());
        if (rolledFor) VP->vui->showCaught(rolledFor->name);
        co_return;
    }
    if (CapturedZRV) {
        CapturedZRV->setActive(true);
        show(puffEffect, *CapturedZRV);
        VP->vui->showEscaped(CapturedZRV->name);
    }
    object().destroy();
}

void Capsora::show(const Prefab& effect, const Object& place) const {
    scene().spawn(effect, {.position = place.transform().position(), .rotation = noRotation});
}

}  // namespace tessaroon
