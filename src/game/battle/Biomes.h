#pragma once

#include <map>
#include <string>

#include "core/Biome.h"
#include "render/Mood.h"
#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Atmosphere;

/// Makes the arena when a battle starts and removes it when it ends. It is kept across scenes.
class Biomes : public Component {
public:
    /// Where the battles of one area are fought, and in what light.
    struct Stage {
        Prefab arena;
        Node mood;  ///< As an Atmosphere's; without one, the arena's own.

        static void describe(Schema<Stage>& schema);
    };

    Prefab Grass, Cave, Mountain, Nerelle, Tamsk, Water;
    /// By the place of a `StoryArea`. A battle elsewhere takes the arena of its biome.
    std::map<std::string, Stage> areas;

    static void describe(Schema<Biomes>& schema);

    /// The arena stands where this object does.
    void SpawnBiomeStory(BiomeType T);
    static void Delete();
    /// That of the running battle's arena.
    Handle<Atmosphere> air() const;

private:
    void onLoad() override;
    void onWake() override;
    void validate(Faults& faults) const override;

    const Prefab& arenaOf(BiomeType biome) const;

    Handle<Object> CurrentBiome;
    std::map<std::string, Mood, std::less<>> moods;  ///< Of `areas`, read once.
};

}  // namespace tessaroon
