#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Keeps its object turned towards a target, without tilting.
class Look : public Component {
public:
    Handle<Transform> target;  ///< The player, if unset.

    static void describe(Schema<Look>& schema);

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace tessaroon
