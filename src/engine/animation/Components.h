/*
 * Lets callers register the animation components without including their types.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerAnimationComponents(Registry& registry);

}  // namespace tessaroon
