/*
 * Declares the function that enters the physics components into a Registry.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerPhysicsComponents(Registry& registry);

}  // namespace tessaroon
