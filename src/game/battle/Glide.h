#pragma once

#include <algorithm>

#include "scene/Transform.h"

namespace tessaroon {

/// Moves a transform by that share of its way to a target.
inline void glide(Transform& transform, Vec3 target, float share) {
    transform.setPosition(blend(transform.position(), target, std::min(share, 1.0F)));
}

}  // namespace tessaroon
