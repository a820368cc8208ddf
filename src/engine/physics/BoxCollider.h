#pragma once

#include "physics/Collider.h"

namespace tessaroon {

/// A box around `center`.
class BoxCollider : public Collider {
public:
    Vec3 size{1};

    static void describe(Schema<BoxCollider>& schema);

private:
    SolidForm form(Vec3 scale) const override;
};

}  // namespace tessaroon
