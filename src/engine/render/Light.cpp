/*
 * Keeps the Renderer's list of lamps in step: a light adds a bare pointer to itself when enabled
 * and removes it when disabled.
 */
#include "render/Light.h"

#include "render/Renderer.h"
#include "scene/Schema.h"

namespace tessaroon {

void Light::describe(Schema<Light>& schema) {
    schema.field("color", &Light::color);
    schema.field("intensity", &Light::intensity);
    schema.field("range", &Light::range);
}

void Light::onEnable() {
    service<Renderer>().lights.push_back(this);
}

void Light::onDisable() {
    std::erase(service<Renderer>().lights, this);
}

}  // namespace tessaroon
