#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace tessaroon {

/// The simple bodies. Each fits a cube of side 1 about the origin; the flat ones face +Z.
enum class Form { Box, Ball, Quad, Disc, Ring, Star };

inline std::array<std::string_view, 6> namesOf(Form /*form*/) {
    return {"box", "ball", "quad", "disc", "ring", "star"};
}

inline bool isFlat(Form form) {
    return form != Form::Box && form != Form::Ball;
}

struct FormCorner {
    Vec3 place;
    Vec3 normal;
    Vec2 uv;  ///< From the top left of a picture.
};

/// Three corners to a triangle, clockwise from outside.
const std::vector<FormCorner>& trianglesOf(Form form);

}  // namespace tessaroon
