#pragma once

#include <string_view>

#include "scene/Assets.h"

namespace tessaroon {

class Object;

/// Puts up the announcement of a won badge. Its animator's "BadgeDelete" takes it away.
Object& spawnBadgePopUp(const Prefab& prefab, Object& canvas, std::string_view element,
                        const Sprite& badge);

}  // namespace tessaroon
