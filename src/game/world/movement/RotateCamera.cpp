/*
 * Turns look input into yaw on this object and yaw with pitch on the camera's pivot. Each frame
 * reads both angles back from the transforms, so no separate copy is kept.
 */
#include "world/movement/RotateCamera.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Prefs.h"
#include "input/Input.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

constexpr std::string_view sensitivityKey = "Sensitivity";
constexpr float largestTilt = 45;  ///< In one frame.
constexpr float steepestPitch = 80;

}  // namespace

void RotateCamera::describe(Schema<RotateCamera>& schema) {
    schema.field("RotationSpeed", &RotateCamera::RotationSpeed);
    schema.field("OriginTransform", &RotateCamera::OriginTransform, required);
    schema.method("SpeedChange", &RotateCamera::SpeedChange);
    schema.method("Reset", &RotateCamera::Reset);
}

void RotateCamera::SpeedChange(float x) {
    RotationSpeed = x;
    PlainPrefs::setFloat(sensitivityKey, x);
}

std::string RotateCamera::speedText() const {
    // Drops needless zeros: 15 shows as "15" and 7.5 as "7.5".
    return fmt::format("{:g}", RotationSpeed);
}

void RotateCamera::Reset(float YVal) {
    aim(YVal, 0);
}

void RotateCamera::onWake() {
    // Zero counts as nothing saved, and leaves the field's own speed.
    if (const float saved = PlainPrefs::getFloat(sensitivityKey); saved != 0) RotationSpeed = saved;
}

void RotateCamera::onFrame() {
    const Input& input = service<Input>();
    const Vec2 turn =
        Vec2{input.axis("Mouse X"), input.axis("Mouse Y")} * deltaTime() * RotationSpeed;
    // From a pitch of 70, a turn of -60 is cut to -45, giving 115, which aim receives as 80. The
    // limits need signed angles: a pitch read as 350 instead of -10 would also end at 80.
    const float pitch =
        OriginTransform->eulerAngles().x - std::clamp(turn.y, -largestTilt, largestTilt);
    aim(transform().eulerAngles().y + turn.x, std::clamp(pitch, -steepestPitch, steepestPitch));
}

void RotateCamera::aim(float yaw, float pitch) {
    transform().setRotation(fromEuler({0, yaw, 0}));
    OriginTransform->setRotation(fromEuler({pitch, yaw, 0}));
}

}  // namespace tessaroon
