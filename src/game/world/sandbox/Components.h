/*
 * Declares the one call that registers the sandbox's components.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerSandboxComponents(Registry& registry);

}  // namespace tessaroon
