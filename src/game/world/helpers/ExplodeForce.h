#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Throws its object's body upwards when it starts.
class ExplodeForce : public Component {
public:
    float radius = 5;
    float power = 10;

    static void describe(Schema<ExplodeForce>& schema);

private:
    void onStart() override;
};

}  // namespace tessaroon
