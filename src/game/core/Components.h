/*
 * Declares the one call that registers the core components.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerCoreComponents(Registry& registry);

}  // namespace tessaroon
