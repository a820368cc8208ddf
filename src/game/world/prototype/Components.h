/*
 * Declares the call that registers the test scene's components.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerPrototypeComponents(Registry& registry);

}  // namespace tessaroon
