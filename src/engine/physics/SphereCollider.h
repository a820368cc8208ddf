#pragma once

#include "physics/Collider.h"

namespace tessaroon {

/// A ball around `center`. It grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float radius = 0.5F;

    static void describe(Schema<SphereCollider>& schema);

private:
    SolidForm form(Vec3 scale) const override;
};

}  // namespace tessaroon
