/*
 * Keeps a model's health and plays its hit and faint. Waking records the resting place and scale,
 * which every enabling restores, so waking must come first. A faint runs from `W`, which raises
 * `dead`, through `onFrame`, which slides the model while it is raised, to `WW`, which lowers it
 * and hides the object.
 */
#include "battle/CurrentHealth.h"

#include <fmt/core.h>

#include "battle/Damage.h"
#include "battle/Glide.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

namespace {

constexpr int blinks = 3;
constexpr float slideSpeed = 2;

}  // namespace

void CurrentHealth::describe(Schema<CurrentHealth>& schema) {
    schema.field("maxHealth", &CurrentHealth::maxHealth);
    schema.field("currentHealth", &CurrentHealth::currentHealth);
    schema.field("DeadSpot", &CurrentHealth::DeadSpot);
    schema.field("body", &CurrentHealth::body);
    schema.field("HitPrefab", &CurrentHealth::HitPrefab);
    schema.field("plate", &CurrentHealth::plate);
    schema.field("mine", &CurrentHealth::mine);
    schema.field("origSpot", &CurrentHealth::origSpot);
    schema.field("dead", &CurrentHealth::dead);
    schema.method("Subtract", &CurrentHealth::Subtract);
    schema.method("CheckBodyActive", &CurrentHealth::CheckBodyActive);
    schema.method("BodyDamage", &CurrentHealth::BodyDamage);
    schema.method("W", &CurrentHealth::W);
}

void CurrentHealth::onWake() {
    origSpot = transform().position();
    fullScale = transform().localScale();
    if (plate) plateRest = plate->localPosition();
    if (!body) body = object().child(0);
    // A hit effect set in the scene is used as it is; only one made here is placed at the model.
    if (!HitPrefab) {
        HitPrefab = scene().spawn({"Attacked"});
        HitPrefab->transform().placeAt(transform());
    }
    HitPrefab->setActive(false);
}

// Whatever cut the last faint, lunge, blink or capture short, the model comes out whole.
void CurrentHealth::onEnable() {
    dead = false;
    stand();
    transform().setLocalScale(fullScale);
    CheckBodyActive();
    if (!mine) return;

    const SpeciesRecord record(object().name);
    currentHealth = record.health();
    // A stored 0 means full health, not a faint: with a maximum of 40 it is read as 40 and saved
    // as that.
    if (currentHealth == 0) {
        currentHealth = maxHealth;
        log().info(fmt::format("x = max : {}", maxHealth));
    }
    record.setHealth(currentHealth);
}

void CurrentHealth::onDisable() {
    // A blink that is cut short never reaches its own last line, so the effect is hidden here as
    // well.
    if (HitPrefab) HitPrefab->setActive(false);
}

void CurrentHealth::onFrame() {
    if (!dead || !DeadSpot) return;
    // The plate's world position is taken before the slide and put back after it, which undoes any
    // shift from the moving model.
    const Vec3 platePlace = plate ? plate->position() : Vec3{0};
    glide(transform(), DeadSpot->position(), slideSpeed * deltaTime());
    if (plate) plate->setPosition(platePlace);
}

void CurrentHealth::stand() {
    transform().setPosition(origSpot);
    if (plate) plate->setLocalPosition(plateRest);
}

// The loss is rounded first: 12 less 2.5 gives 10. At 5 less 8 the field holds -3 while
// `FaintedHealth` is saved, since a saved 0 would come back as full health.
void CurrentHealth::Subtract(float amt) {
    currentHealth -= roundToEven(amt);
    SpeciesRecord(object().name).setHealth(currentHealth > 0 ? currentHealth : FaintedHealth);
}

// Takes 1.7 seconds: 0.2 before the effect shows, two blinks of 0.2, and a last one of 0.1 hidden
// and 1.0 visible.
Routine CurrentHealth::BodyDamage() {
    co_await 0.2s;
    HitPrefab->setActive(true);
    for (int blink = 1; blink <= blinks; ++blink) {
        body->setActive(false);
        co_await 0.1s;
        body->setActive(true);
        co_await (blink < blinks ? 0.1s : 1.0s);
    }
    HitPrefab->setActive(false);
}

// Ends when the slide begins, as `WW` is started and not awaited.
Routine CurrentHealth::W(float seconds) {
    co_await Seconds(seconds);
    dead = true;
    start(WW());
}

Routine CurrentHealth::WW() {
    co_await 1.9s;
    // Lowered before the model is put back, or the next frame would slide it away again.
    dead = false;
    stand();
    object().setActive(false);
}

void CurrentHealth::CheckBodyActive() {
    body->setActive(true);
}

}  // namespace tessaroon
