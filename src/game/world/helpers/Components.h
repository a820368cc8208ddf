/*
 * Declares the one call that adds the helper components to a registry.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerHelperComponents(Registry& registry);

}  // namespace tessaroon
