/*
 * Declares the single call that enters the battle components in a registry.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerBattleComponents(Registry& registry);

}  // namespace tessaroon
