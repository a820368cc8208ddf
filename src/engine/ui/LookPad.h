#pragma once

#include "ui/Control.h"

namespace tessaroon {

/// An unseen area whose drags become the Input's look axes.
class LookPad : public Control {
public:
    void fingerMoved(const Touch& touch) override;
};

}  // namespace tessaroon
