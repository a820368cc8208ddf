/*
 * Lets a caller register the render components without including their headers.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerRenderComponents(Registry& registry);

}  // namespace tessaroon
