/*
 * Works out a camera's matrix and planes once, in the constructor; changing eye, rotation or lens
 * afterwards leaves both as they were.
 */
#include "render/View.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "base/Ranges.h"

namespace tessaroon {

View::View(Vec3 eye, Quat rotation, Lens lens) : eye(eye), rotation(rotation), lens(lens) {
    // The far plane lies well behind the range, so that it cuts nothing that is partly in range.
    worldToClip = glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), lens.aspect, lens.nearest,
                                        lens.range * 4) *
                  glm::inverse(compose(eye, rotation, Vec3(1)));
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is in the picture while -w <= x <= w, hence row 3 plus or minus row 0.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1],
              rows[3] + rows[2]};
}

bool View::sees(const Bounds& box) const {
    if (box.empty() || box.distanceTo(eye) > lens.range) return false;
    const Vec4 center(box.center(), 1);
    const Vec3 half = box.size() / 2.0F;
    return ranges::all_of(planes, [&](Vec4 plane) {
        // The second term is the box's reach along the plane's normal.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace tessaroon
