#include "battle/Biomes.h"

#include "render/Atmosphere.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void Biomes::describe(Schema<Biomes>& schema) {
    schema.field("Grass", &Biomes::Grass, required);
    schema.field("Cave", &Biomes::Cave, required);
    schema.field("Mountain", &Biomes::Mountain, required);
    schema.field("Nerelle", &Biomes::Nerelle, required);
    schema.field("Tamsk", &Biomes::Tamsk, required);
    schema.field("Water", &Biomes::Water, required);
    schema.field("CurrentBiome", &Biomes::CurrentBiome);
    schema.method("SpawnBiomeStory", &Biomes::SpawnBiomeStory);
}

// Every outdoor scene brings a holder; the first one stays for the whole run.
void Biomes::onWake() {
    const auto holders = scene().findAll<Biomes>();
    if (holders.size() == 1) {
        object().keepAcrossScenes();
    } else {
        object().setActive(false);
        object().destroy();
    }
}

void Biomes::SpawnBiomeStory(BiomeType T) {
    CurrentBiome =
        scene().spawn(arenaOf(T), {nullptr, transform().position(), transform().rotation()});
}

void Biomes::Delete() {
    const Handle<Biomes> instance = Context::current().scene().find<Biomes>();
    if (!instance || !instance->CurrentBiome) return;
    instance->CurrentBiome->destroy();
    instance->CurrentBiome = nullptr;
}

Handle<Atmosphere> Biomes::air() const {
    return CurrentBiome->getBelow<Atmosphere>();
}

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
