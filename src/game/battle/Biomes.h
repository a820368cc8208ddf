#pragma once

#include "core/Biome.h"
#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Atmosphere;

/// Makes the arena when a battle starts and removes it when it ends. It is kept across scenes.
class Biomes : public Component {
public:
    Prefab Grass, Cave, Mountain, Nerelle, Tamsk, Water;

    static void describe(Schema<Biomes>& schema);

    /// The arena stands where this object does.
    void SpawnBiomeStory(BiomeType T);
    static void Delete();
    /// That of the running battle's arena.
    Handle<Atmosphere> air() const;

private:
    void onWake() override;

    const Prefab& arenaOf(BiomeType biome) const;

    Handle<Object> CurrentBiome;
};

}  // namespace tessaroon
