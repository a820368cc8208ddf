#pragma once

namespace tessaroon {

/// For whom a creature fights.
enum class Side { Me, Enemy };

constexpr Side opponentOf(Side side) {
    return side == Side::Me ? Side::Enemy : Side::Me;
}

}  // namespace tessaroon
