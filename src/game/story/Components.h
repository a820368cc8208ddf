/*
 * Declares the registration call; Registry is passed by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerStoryComponents(Registry& registry);

}  // namespace tessaroon
