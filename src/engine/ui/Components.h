/*
 * Declares the function that registers the components of the interface.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerDisplayComponents(Registry& registry);

}  // namespace tessaroon
