#pragma once

#include <string>
#include <string_view>

#include "creatures/ZirvanType.h"
#include "scene/Assets.h"

namespace tessaroon {

/// None for the empty name.
Sprite speciesIcon(const std::string& species);
/// ZirvanType::None has a neutral one.
Sprite elementIcon(ZirvanType element);
/// Of a fund or an item, by its name in the wallet.
Sprite walletIcon(std::string_view id);

}  // namespace tessaroon
