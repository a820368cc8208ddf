/*
 * Lets a caller register the screen components without including their headers.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerScreenComponents(Registry& registry);

}  // namespace tessaroon
