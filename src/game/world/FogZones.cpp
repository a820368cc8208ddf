#include "world/FogZones.h"

#include <algorithm>

#include "render/Atmosphere.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

/// The air of the whole scene, not that of a room.
Atmosphere& openAir(const Scene& scene) {
    const auto all = scene.findAll<Atmosphere>();
    const auto found = std::ranges::find_if(all, [](const auto& air) { return !air->size; });
    return *(found == all.end() ? nullptr : *found);
}

Atmosphere& showFog(const Scene& scene, Color color) {
    Atmosphere& air = openAir(scene);
    air.fog = true;
    air.fogColor = color;
    return air;
}

}  // namespace

void FogTrigger::describe(Schema<FogTrigger>& schema) {
    schema.field("fogColor", &FogTrigger::fogColor);
    schema.field("density", &FogTrigger::density);
}

void FogTrigger::onPlayerEnter(Object& /*player*/) {
    showFog(scene(), fogColor).fogDensity = density;
}

void FogTrigger::onPlayerExit(Object& /*player*/) {
    openAir(scene()).fog = false;
}

void GrellpeakTrigger::onPlayerEnter(Object& /*player*/) {
    showFog(scene(), colors::black);
}

void GrellpeakTrigger::onPlayerExit(Object& /*player*/) {
    openAir(scene()).fog = false;
}

}  // namespace tessaroon
