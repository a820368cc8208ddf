#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Destroys its object `seconds` after its start, unless that is switched off first.
class DestroyLocal : public Component {
public:
    float seconds = 0;

    static void describe(Schema<DestroyLocal>& schema);

private:
    void onStart() override;
    Routine expire();
};

}  // namespace tessaroon
