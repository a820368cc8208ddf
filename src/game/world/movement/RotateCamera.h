#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Turns the player and tilts the camera by drags on the look pad, and keeps the sensitivity.
class RotateCamera : public Component {
public:
    float RotationSpeed = 15;           ///< Degrees a second for each unit of the look axes.
    Handle<Transform> OriginTransform;  ///< The camera's pivot, which carries the pitch.

    static void describe(Schema<RotateCamera>& schema);

    /// Sets and saves the sensitivity.
    void SpeedChange(float x);
    /// The sensitivity as the settings show it.
    std::string speedText() const;
    /// Looks level along the yaw `YVal`.
    void Reset(float YVal);

private:
    void onWake() override;
    void onFrame() override;
    void aim(float yaw, float pitch);
};

}  // namespace tessaroon
