/*
 * Keeps its boxes in object space and scales a copy of them for each form. A new set is stored
 * first and then followed by a reshape.
 */
#include "physics/BlockCollider.h"

#include "scene/Schema.h"

namespace tessaroon {

void BlockCollider::describe(Schema<BlockCollider>& schema) {
    describeCollider(schema);
}

void BlockCollider::setBoxes(std::vector<Bounds> volume) {
    boxes = std::move(volume);
    reshape();
}

SolidForm BlockCollider::form(Vec3 scale) const {
    forms::Blocks scaled = boxes;
    for (Bounds& box : scaled) box = Bounds::between(box.min * scale, box.max * scale);
    return scaled;
}

}  // namespace tessaroon
