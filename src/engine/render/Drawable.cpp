/*
 * Lists a drawable with the renderer from its enabling until its disabling.
 */
#include "render/Drawable.h"

#include "render/Renderer.h"

namespace tessaroon {

void Drawable::onEnable() {
    service<Renderer>().drawables.push_back(this);
}

void Drawable::onDisable() {
    std::erase(service<Renderer>().drawables, this);
}

}  // namespace tessaroon
