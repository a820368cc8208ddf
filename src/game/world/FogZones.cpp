#include "world/FogZones.h"

#include <algorithm>

#include "render/Atmosphere.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

/// The zone's own air if it has one, as a cave does; otherwise that of the whole scene.
Atmosphere& airOf(const Component& zone) {
    if (const auto own = zone.object().get<Atmosphere>()) return *own;
    const auto all = zone.scene().findAll<Atmosphere>();
    const auto found = std::ranges::find_if(all, [](const auto& air) { return !air->size; });
    return *(found == all.end() ? nullptr : *found);
}

Atmosphere& showFog(const Component& zone, Color color) {
    Atmosphere& air = airOf(zone);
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
    showFog(*this, fogColor).fogDensity = density;
}

void FogTrigger::onPlayerExit(Object& /*player*/) {
    airOf(*this).fog = false;
}

void GrellpeakTrigger::onPlayerEnter(Object& /*player*/) {
    showFog(*this, colors::black);
}

void GrellpeakTrigger::onPlayerExit(Object& /*player*/) {
    airOf(*this).fog = false;
}

}  // namespace tessaroon
