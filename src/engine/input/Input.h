#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "input/InputEvent.h"
#include "scene/Handle.h"
#include "ui/Placement.h"

namespace tessaroon {

class Context;
class Control;
class InputField;
class Joystick;
struct Touch;

/// Takes fingers and keys to the controls on the screen, and tells the game what they amount to.
class Input {
public:
    /// How far a drag of one canvas unit turns a view that turns by the look axis times the frame's
    /// time times a sensitivity of 1.
    static constexpr float lookDegreesPerUnit = 0.2F / 15;

    explicit Input(Context& context) : context(context) {}

    /// The event takes effect at the start of the next frame.
    void feed(InputEvent event) { waiting.push_back(std::move(event)); }
    /// Holds every joystick there, as a finger would, until it is changed.
    void holdStick(Vec2 position) { heldStick = position; }
    void beginFrame();

    /// The joystick of that name, which WASD and the arrow keys move too. Hidden, it reads (0, 0).
    Vec2 stick(std::string_view name) const;
    /// "Horizontal" and "Vertical" are whichever joystick is shown. "Mouse X" and "Mouse Y" are the
    /// speed of this frame's drag on a look pad. Right and up are positive.
    float axis(std::string_view name) const;
    /// In this frame.
    bool keyWentDown(std::string_view name) const;
    /// In this frame, anywhere on the screen.
    bool pointerWentDown() const { return fingerWentDown; }
    /// The pixel where the latest finger came down.
    Vec2 pointer() const { return touchedAt; }

    /// The field that takes typing, if any is shown.
    InputField* shownField() const { return fields.empty() ? nullptr : fields.back(); }

    // For the controls themselves.
    void add(Joystick& joystick) { joysticks.push_back(&joystick); }
    void remove(Joystick& joystick) { std::erase(joysticks, &joystick); }
    void add(InputField& field);
    void remove(InputField& field) { std::erase(fields, &field); }
    void look(Vec2 movement) { drag += movement; }
    Vec2 positionOf(const Joystick& joystick) const;

private:
    /// A finger that came down on a control.
    struct Grip {
        Handle<Control> control;
        Placement placement;
        Vec2 point;

        Touch moveTo(Vec2 pixel);
    };

    void handle(const FingerEvent& event);
    void handle(const KeyEvent& event);
    void handle(const TypingEvent& event);
    void grab(const FingerEvent& event);
    Vec2 keyDirection() const;

    Context& context;
    std::vector<InputEvent> waiting;
    std::map<std::int64_t, Grip> grips;
    std::vector<Joystick*> joysticks;
    std::vector<InputField*> fields;
    std::set<std::string, std::less<>> heldKeys;
    std::set<std::string, std::less<>> pressedKeys;
    Vec2 heldStick{0};
    Vec2 drag{0};
    bool fingerWentDown = false;
    Vec2 touchedAt{0};
};

}  // namespace tessaroon
