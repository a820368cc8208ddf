#pragma once

#include "creatures/ZirvanType.h"

namespace tessaroon {

/// How hard an attack's element hits a defender: 4, 2, 1, 1/2 or 1/4, or 0 for no effect.
/// A defender that the chart does not cover takes 1 from every element.
float elementFactor(ZirvanType attack, Typing defender);

}  // namespace tessaroon
