/*
 * Works out the mood of a scene or box: content is read on loading, storm and fog are applied anew
 * on each call of now(), and the Renderer's list holds the atmosphere while it is enabled.
 */
#include "render/Atmosphere.h"

#include "base/Bounds.h"
#include "render/Renderer.h"
#include "scene/Schema.h"

namespace tessaroon {

void Atmosphere::describe(Schema<Atmosphere>& schema) {
    schema.field("mood", &Atmosphere::moodSource);
    schema.field("storm", &Atmosphere::stormSource);
    schema.field("blend", &Atmosphere::blend);
    schema.field("fog", &Atmosphere::fog);
    schema.field("fogColor", &Atmosphere::fogColor);
    schema.field("fogDensity", &Atmosphere::fogDensity);
    schema.field("size", &Atmosphere::size);
    schema.field("center", &Atmosphere::center);
}

Mood Atmosphere::now() const {
    // The namespace is spelled out because the member blend hides the function.
    Mood current = storm ? tessaroon::blend(mood, *storm, blend) : mood;
    if (fog) {
        current.fogDensity = fogDensity;
        current.horizon = fogColor.value_or(current.horizon);
    }
    return current;
}

bool Atmosphere::covers(Vec3 place) const {
    // Tested in the object's space, so the box goes where the object goes.
    return !size || Bounds::around(center, *size / 2.0F).contains(transform().toLocal(place));
}

float Atmosphere::volume() const {
    return size ? size->x * size->y * size->z : std::numeric_limits<float>::infinity();
}

void Atmosphere::onLoad() {
    mood = Mood::read(context().content(), moodSource);
    if (stormSource) storm = Mood::read(context().content(), stormSource);
}

void Atmosphere::onEnable() {
    // Added at the back, so the list keeps the order of enabling.
    service<Renderer>().atmospheres.push_back(this);
}

void Atmosphere::onDisable() {
    std::erase(service<Renderer>().atmospheres, this);
}

}  // namespace tessaroon
