/*
 * Converts between an object's own space and its canvas, and derives the placement of a part or of
 * a scaled and turned object.
 */
#include "ui/Placement.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace tessaroon {

Vec2 Placement::fromPixel(Vec2 pixel) const {
    return glm::inverse(glm::mat2(toCanvas)) * (pixel - Vec2(toCanvas[3]));
}

Area Placement::pixelBounds() const {
    // Adds up the extents of both turned sides: a square of 10 turned by 45 degrees needs about 14
    // each way.
    const Vec2 reach = glm::abs(Vec2(toCanvas[0]) * size.x) + glm::abs(Vec2(toCanvas[1]) * size.y);
    return Area::around(toPixel({0, 0}), reach);
}

void Placement::narrowTo(const Area& part) {
    toCanvas = glm::translate(toCanvas, Vec3(part.center(), 0));
    size = glm::max(part.size(), 0.0F);
}

void Placement::scaleAndTurn(Vec2 scale, float degrees) {
    // Turning comes first in the product, so points are scaled along the object's own axes before
    // they are turned, and nothing is skewed.
    if (degrees != 0) toCanvas = glm::rotate(toCanvas, glm::radians(degrees), axes::forward);
    toCanvas = glm::scale(toCanvas, Vec3(scale, 1));
}

}  // namespace tessaroon
