/*
 * Declares the function that adds the creature components to a registry.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerCreatureComponents(Registry& registry);

}  // namespace tessaroon
