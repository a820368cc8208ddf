/*
 * Declares the call that registers the movement components.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerMovementComponents(Registry& registry);

}  // namespace tessaroon
