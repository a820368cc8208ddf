#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "Frame.h"
#include "Loop.h"
#include "Trace.h"
#include "audio/Audio.h"
#include "input/EventPump.h"
#include "input/Input.h"
#include "render/Window.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Display.h"
#include "ui/Joystick.h"
#include "ui/LookPad.h"

namespace tessaroon {

namespace {

/// The most pixels the world is drawn in. A phone's screen has more, but filling them all would
/// cost frames; the browser stretches the picture over the rest.
constexpr double mostPixels = 1920.0 * 1080.0;

constexpr const char* canvasId = "#canvas";

/// Tells the page what went wrong, in words for the player.
EM_JS(void, showFault, (const char* message), { Module.showFault(UTF8ToString(message)); });

/// Gives the window a pixel for each of the screen's, up to mostPixels. The canvas is as big as
/// the page, and SDL's window is as big as the canvas's picture, in which the game and the fingers
/// are measured.
void fitWindow() {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(canvasId, &width, &height);
    SDL_Window* shown = SDL_GL_GetCurrentWindow();
    if (width <= 0 || height <= 0 || !shown) return;
    const double ratio =
        std::min(emscripten_get_device_pixel_ratio(), std::sqrt(mostPixels / (width * height)));
    const glm::ivec2 wanted{std::lround(width * ratio), std::lround(height * ratio)};
    glm::ivec2 size{};
    SDL_GetWindowSize(shown, &size.x, &size.y);
    if (size != wanted) SDL_SetWindowSize(shown, wanted.x, wanted.y);
}

/// Everything that a frame needs. The browser calls one frame at a time and lets the stack of the
/// call that began the game go, so this lives on the heap for as long as the page.
class Playing {
public:
    Playing(const Options& options, const std::string& scene, const std::string& traceFile)
        : trace(traceFile), game(options.game) {
        Context& context = game.context();
        context.log.echoErrors = true;
        game.begin(scene);
        window.emplace(Window::Kind::Shown, options.size);
        fitWindow();
        // The browser lets sound start only after a touch; the device opens silent until then.
        context.service<Audio>().openDevice();
        last = Timer::now();
    }

    Context& context() { return game.context(); }

    /// Returns false once the game is over.
    bool frame() {
        Context& context = game.context();
        if (!pumpEvents(context.service<Input>()) || context.quitRequested) return false;
        fitWindow();
        playFrame(game, *window, trace, last);
        return true;
    }

private:
    Trace trace;
    std::optional<Window> window;  // Outlives the game, but opens only once that has started.
    Game game;
    Timer::time_point last;
};

std::unique_ptr<Playing> playing;

void stop(const char* message) {
    emscripten_cancel_main_loop();
    playing.reset();
    if (message) {
        std::cerr << message << '\n';
        showFault(message);
    }
}

void playFrame() {
    try {
        if (!playing->frame()) stop(nullptr);
    } catch (const std::exception& error) {
        stop(error.what());
    }
}

}  // namespace

/// What is on the screen, as JSON for the page's tests: the scene, the texts and the buttons that a
/// finger can press, each with its label and its rectangle in the canvas's pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* describeScreen() {
    static std::string described;
    nlohmann::json screen = {{"scene", nullptr}};
    if (playing) {
        const Display& display = playing->context().service<Display>();
        screen["scene"] = playing->context().scene().name();
        screen["texts"] = display.shownTexts();
        nlohmann::json& buttons = screen["buttons"] = nlohmann::json::array();
        for (const PressableButton& pressable : display.pressableButtons()) {
            const Area& area = pressable.rect;
            buttons.push_back({{"label", pressable.label},
                               {"path", pressable.button->object().path()},
                               {"rect", {area.low.x, area.low.y, area.size().x, area.size().y}}});
        }
        nlohmann::json& controls = screen["controls"] = nlohmann::json::array();
        for (const Reachable& reachable : display.reachableControls()) {
            const char* kind = dynamic_cast<Joystick*>(reachable.control)  ? "stick"
                               : dynamic_cast<LookPad*>(reachable.control) ? "look"
                                                                           : "other";
            const Area& area = reachable.rect;
            controls.push_back(
                {{"kind", kind}, {"rect", {area.low.x, area.low.y, area.size().x, area.size().y}}});
        }
        if (const auto player = playing->context().scene().findTagged("Player")) {
            const Vec3 at = player->transform().position();
            screen["player"] = {at.x, at.y, at.z};
        }
    }
    described = screen.dump();
    return described.c_str();
}

void tellInAWindow(const std::string& /*title*/, const std::string& message) {
    showFault(message.c_str());
}

// The browser runs the frames after this has returned; its answer is only that the game began.
int playInWindow(const Options& options, const std::string& scene, const std::string& traceFile) {
    playing = std::make_unique<Playing>(options, scene, traceFile);
    emscripten_set_main_loop(playFrame, 0, false);
    return 0;
}

}  // namespace tessaroon
