/*
 * Declares the call that puts the navigation components into a Registry.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerNavigationComponents(Registry& registry);

}  // namespace tessaroon
