/*
 * Puts up the arena of a battle and takes it down again. One holder survives scene changes; it
 * reads the moods of its areas on loading, and each spawn picks an arena by the saved last area
 * or, failing that, by biome. The spawned arena is remembered in `CurrentBiome`, which both `air`
 * and `Delete` work on.
 */
#include "battle/Biomes.h"

#include <fmt/core.h>

#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "render/Atmosphere.h"
#include "scene/Faults.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "world/Areas.h"

namespace tessaroon {

void Biomes::Stage::describe(Schema<Stage>& schema) {
    schema.field("arena", &Stage::arena, required);
    schema.field("mood", &Stage::mood);
}

void Biomes::describe(Schema<Biomes>& schema) {
    schema.field("Grass", &Biomes::Grass, required);
    schema.field("Cave", &Biomes::Cave, required);
    schema.field("Mountain", &Biomes::Mountain, required);
    schema.field("Nerelle", &Biomes::Nerelle, required);
    schema.field("Tamsk", &Biomes::Tamsk, required);
    schema.field("Water", &Biomes::Water, required);
    schema.field("areas", &Biomes::areas);
    schema.field("CurrentBiome", &Biomes::CurrentBiome);
    schema.method("SpawnBiomeStory", &Biomes::SpawnBiomeStory);
}

// A stage without a mood gets no entry in `moods`, and the spawn then leaves the arena's light
// alone.
void Biomes::onLoad() {
    for (const auto& [place, stage] : areas) {
        if (stage.mood) moods[place] = Mood::read(context().content(), stage.mood);
    }
}

// Every outdoor scene brings a holder; the first one stays for the whole run.
void Biomes::onWake() {
    // The search also finds a holder kept from an earlier scene, so a newcomer counts two and
    // removes itself.
    const auto holders = scene().findAll<Biomes>();
    if (holders.size() == 1) {
        object().keepAcrossScenes();
    } else {
        object().setActive(false);
        object().destroy();
    }
}

void Biomes::validate(Faults& faults) const {
    for (const auto& entry : areas) {
        if (!findArea(entry.first))
            faults.add(where(), fmt::format("{} is not an area", entry.first));
    }
}

// The area is the one that the player last walked into.
void Biomes::SpawnBiomeStory(BiomeType T) {
    // A listed area outranks `T`, which counts only when the saved area has no entry in `areas`.
    const auto stage = areas.find(PlainPrefs::getString(savedKeys::lastArea));
    const Prefab& arena = stage == areas.end() ? arenaOf(T) : stage->second.arena;
    // The handle to an earlier arena is overwritten here, so `Delete` has to come between two
    // spawns. The mood is set afterwards because `air` looks below this new arena.
    CurrentBiome = scene().spawn(arena, {nullptr, transform().position(), transform().rotation()});
    if (stage == areas.end()) return;
    if (const auto mood = moods.find(stage->first); mood != moods.end())
        air()->setMood(mood->second);
}

// Static, so the caller needs no holder at hand. Clearing the handle makes a second call do
// nothing.
void Biomes::Delete() {
    const Handle<Biomes> instance = Context::current().scene().find<Biomes>();
    if (!instance || !instance->CurrentBiome) return;
    instance->CurrentBiome->destroy();
    instance->CurrentBiome = nullptr;
}

// Needs a spawned arena, as `CurrentBiome` is not checked.
Handle<Atmosphere> Biomes::air() const {
    return CurrentBiome->getBelow<Atmosphere>();
}

// Several biomes share an arena: Rocky is fought on Mountain and Mansion in Cave. A biome without
// a case gets Grass.
const Prefab& Biomes::arenaOf(BiomeType biome) const {
    switch (biome) {
        case BiomeType::Cave:
        case BiomeType::Mansion:
            return Cave;
        case BiomeType::Mountain:
        case BiomeType::Rocky:
            return Mountain;
        case BiomeType::NerelleGym:
            return Nerelle;
        case BiomeType::Water:
            return Water;
        case BiomeType::TamskGym:
            return Tamsk;
        default:
            return Grass;
    }
}

}  // namespace tessaroon
