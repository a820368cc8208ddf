#include "ui/Joystick.h"

#include "input/Input.h"
#include "scene/Schema.h"
#include "ui/Rect.h"

namespace tessaroon {

namespace {

/// Of the reach. A thumb at rest is never quite in the middle.
constexpr float deadZone = 0.08F;

}  // namespace

void Joystick::describe(Schema<Joystick>& schema) {
    schema.field("reach", &Joystick::reach);
    schema.field("knob", &Joystick::knob);
}

void Joystick::arrange(Placement& /*placement*/) {
    if (knob) knob->at = service<Input>().positionOf(*this) * reach;
}

void Joystick::fingerMoved(const Touch& touch) {
    const float distance = glm::length(touch.point);
    pushed = distance <= deadZone * reach ? Vec2{0} : touch.point / std::max(distance, reach);
}

void Joystick::fingerUp(const Touch& /*touch*/) {
    pushed = {0, 0};
}

void Joystick::onEnable() {
    service<Input>().add(*this);
}

void Joystick::onDisable() {
    service<Input>().remove(*this);
}

}  // namespace tessaroon
