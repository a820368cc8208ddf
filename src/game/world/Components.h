/*
 * Declares the single entry point for registering the world's components.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerWorldComponents(Registry& registry);

}  // namespace tessaroon
