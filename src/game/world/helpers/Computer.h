#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Marks a computer. It has no behaviour.
class Computer : public Component {};

}  // namespace tessaroon
