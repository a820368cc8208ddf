/*
 * Enters the render components in a registry. Each name is a string of its own, so renaming a
 * class does not change it.
 */
#include "render/Components.h"

#include "render/Atmosphere.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/Model.h"
#include "render/Particles.h"
#include "render/Shape.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerRenderComponents(Registry& registry) {
    registry.add<Atmosphere>("Atmosphere");
    registry.add<Camera>("Camera");
    registry.add<Light>("Light");
    registry.add<Model>("Model");
    registry.add<Particles>("Particles");
    registry.add<Shape>("Shape");
}

}  // namespace tessaroon
