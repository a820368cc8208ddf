/*
 * Declares the one call that registers the menus' component types.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerMenuComponents(Registry& registry);

}  // namespace tessaroon
