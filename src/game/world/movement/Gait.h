#pragma once

#include <string_view>

#include "base/Math.h"

// What the game's player controllers have in common. Speeds are blocks per physics step.
namespace tessaroon {

class Component;

namespace gait {

inline constexpr float initialSpeed = 0.1F;
inline constexpr float walkingSpeed = 0.11F;  ///< Once running or cycling has been switched off.
inline constexpr float runningSpeed = 0.2F;
inline constexpr float cyclingSpeed = 0.3F;
inline const Vec3 jump{0, 5, 0};

/// Moves the component's object along its own axes: by its WalkingBody, if it has one.
void takeStep(const Component& walker, Vec3 step);

/// One step by the named joystick, whose deflection counts twice so that small moves are fine.
void followStick(const Component& walker, std::string_view joystick, float speed);

bool feelsGround(const Component& walker);

}  // namespace gait
}  // namespace tessaroon
