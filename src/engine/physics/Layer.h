#pragma once

namespace tessaroon {

/// What a collider is to the rest of the world. Queries name the layers they see, joined by `|`.
enum class Layer {
    Scenery = 1 << 0,   ///< Stops everything.
    Water = 1 << 1,     ///< Ground that walkers keep off. Rays and loose bodies pass through.
    Trigger = 1 << 2,   ///< Stops nothing and reports who is inside.
    Walker = 1 << 3,    ///< The player.
    Creature = 1 << 4,  ///< Stops rays and loose bodies, but never a walker.
    Loose = 1 << 5,     ///< Thrown and falling things.
    Cargo = 1 << 6,     ///< The further colliders of a loose body, which only rays hit.
};

constexpr Layer operator|(Layer a, Layer b) {
    return static_cast<Layer>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool includes(Layer layers, Layer layer) {
    return (static_cast<int>(layers) & static_cast<int>(layer)) != 0;
}

/// What a ray hits unless told otherwise.
inline constexpr Layer solidLayers =
    Layer::Scenery | Layer::Walker | Layer::Creature | Layer::Loose | Layer::Cargo;

}  // namespace tessaroon
