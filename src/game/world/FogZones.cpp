#include "world/FogZones.h"

#include <stdexcept>

#include "render/Atmosphere.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

/// The zone's own air if it has one, as a cave does; otherwise that of the whole scene.
Atmosphere& airOf(const Component& zone) {
    if (const auto own = zone.object().get<Atmosphere>()) return *own;
    for (const Handle<Atmosphere>& air : zone.scene().findAll<Atmosphere>()) {
        if (!air->size) return *air;
    }
    throw std::logic_error("a fog zone needs an Atmosphere, of its own or of the scene");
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
