#pragma once

#include "animation/Animator.h"

namespace tessaroon {

/// Shows a figure at an activity such as "Walk" or "Talk", or else idle.
inline void showActivity(Animator& figure, const char* activity, bool busy) {
    figure.setFlag(activity, busy);
    figure.setFlag("Idle", !busy);
}

}  // namespace tessaroon
