/*
 * Declares the call that registers block components; a forward declaration of Registry is enough
 * here.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerBlockComponents(Registry& registry);

}  // namespace tessaroon
