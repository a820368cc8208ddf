/*
 * Turns commands into input events and frames of a virtual clock. Nearly all of them pass through
 * context(), which begins the game on first use and makes its context current. Input is queued
 * with feed and takes effect when frame() advances the game, so a command such as touch or look
 * feeds its events first and then runs a frame. Walking, facing and placing are left to a Pilot
 * made for that one command.
 */
#include "Driver.h"

#include <fmt/core.h>

#include <cmath>

#include "Pilot.h"
#include "Services.h"
#include "input/Input.h"
#include "render/Window.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Display.h"
#include "ui/LookPad.h"

namespace tessaroon {

namespace {

using Phase = FingerEvent::Phase;

// The two fingers have different ids, so a tap and a drag on the look pad are told apart.
constexpr std::int64_t tappingFinger = 1;
constexpr std::int64_t lookingFinger = 2;

}  // namespace

Driver::Driver(const Options& options) : size(options.size), run(options.game) {
    run.engine().resize(size, options.pointSize);
}

Driver::~Driver() = default;

Context& Driver::context() {
    if (!begun) load("");
    run.context().makeCurrent();
    return run.context();
}

Object& Driver::object(const std::string& path) {
    const Handle<Object> found = context().scene().atPath(path);
    if (!found) throw DriveError(fmt::format("there is no object '{}'", path));
    return *found;
}

void Driver::load(const std::string& scene) {
    run.begin(scene);
    // Must be set before frame(), which calls context(). With begun still false there, context()
    // would call load again without end.
    begun = true;
    frame();  // The scene is loaded at the end of this one.
    if (!scene.empty()) frame();
}

void Driver::frame() {
    context();
    try {
        run.advance(frameLength);
    } catch (const ContentError&) {
        // The flag outlasts the exception, so contentIsBroken() still tells of it after the caller
        // has handled the fault. afterFrame is not called for such a frame.
        metBrokenContent = true;
        throw;
    }
    if (afterFrame) afterFrame();
}

void Driver::wait(double seconds) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= longestWait))
        throw DriveError("a wait lasts from 0 s to a day");
    context();
    // Rounds to whole frames of 1/60 s: 1.5 s gives 90 frames, while 0.005 s gives 0.3 and so
    // none.
    for (long left = std::lround(seconds / frameLength); left > 0; --left) frame();
}

void Driver::commit() {
    run.services().commit();
}

void Driver::feed(InputEvent event) {
    context().service<Input>().feed(std::move(event));
}

void Driver::stick(Vec2 position) {
    context().service<Input>().holdStick(position);
}

std::optional<Vec2> Driver::lookPadPixel() {
    for (const Reachable& reachable : context().service<Display>().reachableControls()) {
        if (dynamic_cast<LookPad*>(reachable.control)) return reachable.pixel;
    }
    return std::nullopt;
}

bool Driver::look(Vec2 pixels) {
    const std::optional<Vec2> pad = lookPadPixel();
    if (!pad) return false;
    // The whole drag is fed before a single frame runs, so no finger stays down afterwards.
    feed(FingerEvent{Phase::Down, lookingFinger, *pad});
    feed(FingerEvent{Phase::Move, lookingFinger, *pad + pixels});
    feed(FingerEvent{Phase::Up, lookingFinger, *pad + pixels});
    frame();
    return true;
}

void Driver::touch(Vec2 pixel) {
    feed(FingerEvent{Phase::Down, tappingFinger, pixel});
    feed(FingerEvent{Phase::Up, tappingFinger, pixel});
    frame();
}

void Driver::tap(const std::string& path) {
    const Object& target = object(path);
    // Compares objects by identity and taps the pixel that the display reports, so a button that
    // is hidden or covered is refused, not pressed regardless.
    for (const PressableButton& pressable : context().service<Display>().pressableButtons()) {
        if (&pressable.button->object() == &target) return touch(pressable.pixel);
    }
    throw DriveError(fmt::format("a finger could not press '{}' now", path));
}

void Driver::key(const std::string& name) {
    feed(KeyEvent{name, true});
    frame();
    // The release is only queued here and reaches the game with the next frame, so the key counts
    // as down for the whole frame above.
    feed(KeyEvent{name, false});
}

void Driver::type(const std::string& text) {
    if (!context().service<Input>().shownField()) throw DriveError("no input field is shown");
    // Fed before key() runs its frame, so the text and the Return arrive in the same frame, in
    // this order.
    feed(TypingEvent{text});
    key("Return");
}

void Driver::face(const std::string& path) {
    Pilot(*this, path).face();
}

bool Driver::walk(const std::string& path) {
    return Pilot(*this, path).walk();
}

void Driver::place(const std::string& path) {
    Pilot(*this, path).place();
}

}  // namespace tessaroon
