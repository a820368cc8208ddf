/*
 * Turns queued finger, key and typing events into state that game code can ask for during a frame.
 * Starting a frame clears what lasts one frame only and then handles the queue in order. A finger
 * that lands on a control holds it through a grip until it lifts, and keys go to the shown input
 * field or to the game.
 */
#include "input/Input.h"

#include <algorithm>

#include "base/Ranges.h"
#include "scene/Object.h"
#include "ui/Display.h"
#include "ui/InputField.h"
#include "ui/Joystick.h"

namespace tessaroon {

void Input::beginFrame() {
    pressedKeys.clear();
    drag = {0, 0};
    fingerWentDown = false;
    // The queue is emptied before the handlers run, so adding an event from one of them cannot
    // disturb this loop.
    for (const InputEvent& event : std::exchange(waiting, {})) {
        std::visit([this](const auto& each) { handle(each); }, event);
    }
}

Vec2 Input::stick(std::string_view name) const {
    for (const Joystick* joystick : joysticks) {
        if (joystick->object().name == name) return positionOf(*joystick);
    }
    return {0, 0};
}

float Input::axis(std::string_view name) const {
    if (name == "Mouse X" || name == "Mouse Y") {
        const float time = context.clock.delta();
        // Dividing by the frame time gives a speed: a caller that multiplies by the same time gets
        // the dragged angle back. A frame of no length gives 0.
        return time > 0 ? (name == "Mouse X" ? drag.x : drag.y) * lookDegreesPerUnit / time : 0;
    }
    // Keys also reach these axes through a joystick, so without one they read 0.
    if (joysticks.empty()) return 0;
    const Vec2 position = positionOf(*joysticks.back());
    if (name == "Horizontal") return position.x;
    return name == "Vertical" ? position.y : 0;
}

bool Input::keyWentDown(std::string_view name) const {
    return pressedKeys.contains(name);
}

void Input::add(InputField& field) {
    remove(field);
    fields.push_back(&field);
}

Vec2 Input::positionOf(const Joystick& joystick) const {
    for (const Vec2 position : {joystick.push(), keyDirection(), heldStick}) {
        // The first source that is not zero wins. Only long vectors are shortened: (1, 1) becomes
        // about (0.71, 0.71), while (0.5, 0) stays.
        if (position != Vec2{0}) return position / std::max(1.0F, glm::length(position));
    }
    return {0, 0};
}

Touch Input::Grip::moveTo(Vec2 pixel) {
    const Vec2 earlier = std::exchange(point, placement.fromPixel(pixel));
    return {point, point - earlier, placement.area()};
}

void Input::handle(const FingerEvent& event) {
    if (event.phase == FingerEvent::Phase::Down) return grab(event);
    const auto grip = grips.find(event.id);
    if (grip == grips.end()) return;

    const Handle<Control> control = grip->second.control;
    const Touch touch = grip->second.moveTo(event.pixel);
    // Lifting a finger also reports its last movement first. The handle is tested again
    // afterwards, since the control may be gone by then.
    if (control) control->fingerMoved(touch);
    if (event.phase == FingerEvent::Phase::Up) {
        grips.erase(grip);
        if (control) control->fingerUp(touch);
    }
}

void Input::handle(const KeyEvent& event) {
    // Releases are handled even while a field is shown, or a key let go during typing would stay
    // held.
    if (!event.down) {
        heldKeys.erase(event.name);
        return;
    }
    heldKeys.insert(event.name);
    InputField* field = shownField();
    if (field == nullptr || event.name == "Escape") {
        pressedKeys.insert(event.name);
    } else if (event.name == "Backspace") {
        field->eraseLast();
    } else if (event.name == "Return") {
        field->submit();
    }
}

void Input::handle(const TypingEvent& event) {
    if (InputField* field = shownField()) field->type(event.text);
}

void Input::grab(const FingerEvent& event) {
    fingerWentDown = true;
    touchedAt = event.pixel;
    const auto hit = context.service<Display>().controlAt(event.pixel);
    if (!hit) return;
    const auto holdsIt = [&](const auto& other) {
        // A second finger cannot take a control that another one holds.
        return other.first != event.id && other.second.control.get() == hit->control;
    };
    if (ranges::any_of(grips, holdsIt)) return;

    Grip& grip =
        grips[event.id] = {hit->control, hit->placement, hit->placement.fromPixel(event.pixel)};
    // The grip starts at this same pixel, so the first touch reports no movement.
    hit->control->fingerDown(grip.moveTo(event.pixel));
}

Vec2 Input::keyDirection() const {
    // Otherwise typing a W would also walk.
    if (shownField() != nullptr) return {0, 0};
    const auto held = [this](const char* letter, const char* arrow) {
        return heldKeys.contains(letter) || heldKeys.contains(arrow) ? 1.0F : 0.0F;
    };
    return {held("D", "Right") - held("A", "Left"), held("W", "Up") - held("S", "Down")};
}

}  // namespace tessaroon
