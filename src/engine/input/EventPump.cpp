#include "input/EventPump.h"

#include <SDL.h>

#include "input/Input.h"

namespace tessaroon {

namespace {

using Phase = FingerEvent::Phase;

constexpr std::int64_t mouseFinger = -1;

/// `shares` run from 0 to 1 across the window, whose pixels may be smaller than the desktop's.
Vec2 pixelAt(Uint32 windowId, Vec2 shares) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GetWindowFromID(windowId), &width, &height);
    return shares * Vec2(width, height);
}

template <class MouseEvent>
void feedMouse(Input& input, Phase phase, const MouseEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;  // The echo of a real finger.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(event.windowID), &width, &height);
    const Vec2 shares = Vec2(event.x, event.y) / Vec2(width, height);
    input.feed(FingerEvent{phase, mouseFinger, pixelAt(event.windowID, shares)});
}

void feedFinger(Input& input, Phase phase, const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    input.feed(FingerEvent{phase, event.fingerId, pixelAt(event.windowID, {event.x, event.y})});
}

/// Keys are named by their place, so that WASD is the same cluster on every layout.
void feedKey(Input& input, const SDL_KeyboardEvent& event) {
    const SDL_Scancode key = event.keysym.scancode;
    if (event.repeat != 0 && key != SDL_SCANCODE_BACKSPACE) return;
    input.feed(
        KeyEvent{SDL_GetScancodeName(key == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_RETURN : key),
                 event.state == SDL_PRESSED});
}

void feed(Input& input, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return feedMouse(input, event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                             event.button);
        case SDL_MOUSEMOTION:
            return feedMouse(input, Phase::Move, event.motion);
        case SDL_FINGERDOWN:
            return feedFinger(input, Phase::Down, event.tfinger);
        case SDL_FINGERMOTION:
            return feedFinger(input, Phase::Move, event.tfinger);
        case SDL_FINGERUP:
            return feedFinger(input, Phase::Up, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return feedKey(input, event.key);
        case SDL_TEXTINPUT:
            return input.feed(TypingEvent{event.text.text});
        default:
            return;
    }
}

/// Brings up the on-screen keyboard or the input method only while there is a field to type in.
void offerTyping(bool wanted) {
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

bool pumpEvents(Input& input) {
    offerTyping(input.shownField() != nullptr);
    bool goOn = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) goOn = false;
        feed(input, event);
    }
    return goOn;
}

}  // namespace tessaroon
