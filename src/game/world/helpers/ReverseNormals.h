#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Turns its object's shape inside out, and makes that the form of its mesh collider.
class ReverseNormals : public Component {
private:
    void onStart() override;
};

}  // namespace tessaroon
