#pragma once

#include "physics/Collider.h"

namespace tessaroon {

/// The filled volume of a block map, as any number of boxes that another component hands in.
class BlockCollider : public Collider {
public:
    /// In the object's own space. They may touch or overlap.
    void setBoxes(std::vector<Bounds> volume);

    static void describe(Schema<BlockCollider>& schema);

private:
    SolidForm form(Vec3 scale) const override;

    std::vector<Bounds> boxes;
};

}  // namespace tessaroon
