#pragma once

#include <array>

namespace tessaroon {

/// The kind of ground a battle is fought on, which selects its arena.
enum class BiomeType { Grass, Ground, Rocky, Cave, Water, Mansion, TamskGym, NerelleGym, Mountain };

constexpr auto namesOf(BiomeType /*tag*/) {
    return std::array{"Grass",   "Ground",   "Rocky",      "Cave",    "Water",
                      "Mansion", "TamskGym", "NerelleGym", "Mountain"};
}

}  // namespace tessaroon
