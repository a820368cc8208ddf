#pragma once

#include "ui/Widget.h"

namespace tessaroon {

/// Fades an object with all its children. At 0 they catch no taps.
class Group : public Widget {
public:
    float opacity = 1;

    static void describe(Schema<Group>& schema);

    void arrange(Placement& placement) override;
};

}  // namespace tessaroon
