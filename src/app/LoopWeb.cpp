#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <fmt/core.h>
#include <glm/ext/vector_double2.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "Frame.h"
#include "Loop.h"
#include "Services.h"
#include "Trace.h"
#include "audio/Audio.h"
#include "input/EventPump.h"
#include "input/Input.h"
#include "navigation/Navigation.h"
#include "physics/WalkingBody.h"
#include "render/Camera.h"
#include "render/Sharpness.h"
#include "render/Window.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Display.h"
#include "ui/Joystick.h"
#include "ui/LookPad.h"
#include "world/TriggerMessage.h"

namespace tessaroon {

namespace {

/// The most pixels the game is drawn in. A phone's screen has more, but filling them all would
/// cost frames; the browser stretches the picture over the rest.
constexpr double mostPixels = 1920.0 * 1080.0;

/// The fewest pixels the game is drawn in for each of the page's, while frames run long.
constexpr double coarsest = 1;

constexpr const char* canvasId = "#canvas";

/// How long after a scene has loaded its frames are no measure of the picture's cost.
constexpr Elapsed settlingAfterLoad{1.0};

/// Tells the page what went wrong, in words for the player.
EM_JS(void, showFault, (const char* message), { Module.showFault(UTF8ToString(message)); });

/// Asks the player in the browser's own dialog, which waits for the answer.
EM_JS(bool, confirmInPage, (const char* question), { return confirm(UTF8ToString(question)); });

/// When the browser began the frame being made, in ms; 0 before the first.
EM_JS(double, frameBegan, (), { return Module.frameBegan(); });

/// The canvas's size in the page's pixels; nothing until the page has laid it out.
std::optional<glm::dvec2> pageSize() {
    glm::dvec2 size{};
    emscripten_get_element_css_size(canvasId, &size.x, &size.y);
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

/// The most pixels that the picture has for each of the page's: one for each of the screen's, up
/// to mostPixels.
double finestRatio(glm::dvec2 page) {
    return std::min(emscripten_get_device_pixel_ratio(), std::sqrt(mostPixels / (page.x * page.y)));
}

/// The window's size for `ratio` pixels for each of the page's.
glm::ivec2 pixelsFor(glm::dvec2 page, double ratio) {
    return {std::lround(page.x * ratio), std::lround(page.y * ratio)};
}

/// The size to open the window at: as finely as the page allows, so that its first frame need not
/// wait for the canvas to be given another.
glm::ivec2 firstSize(glm::ivec2 otherwise) {
    const auto page = pageSize();
    return page ? pixelsFor(*page, finestRatio(*page)) : otherwise;
}

/// Gives the window `ratio` pixels for each of the page's. The canvas is as big as the page, and
/// SDL's window is as big as the canvas's picture, in which the game and the fingers are measured.
void fitWindow(glm::dvec2 page, double ratio) {
    SDL_Window* shown = SDL_GL_GetCurrentWindow();
    if (!shown) return;
    const glm::ivec2 wanted = pixelsFor(page, ratio);
    glm::ivec2 size{};
    SDL_GetWindowSize(shown, &size.x, &size.y);
    if (size != wanted) SDL_SetWindowSize(shown, wanted.x, wanted.y);
}

/// The pixels for each of the page's that a measurement holds the picture to; none lets the
/// sharpness choose.
double fixedRatio = 0;

/// Everything that a frame needs. The browser calls one frame at a time and lets the stack of the
/// call that began the game go, so this lives on the heap for as long as the page.
class Playing {
public:
    Playing(const Options& options, const std::string& scene, const std::string& traceFile)
        : trace(traceFile), game(options.game) {
        Context& context = game.context();
        context.log.echoErrors = true;
        game.begin(scene);
        window.emplace(Window::Kind::Shown, firstSize(options.size));
        // Each frame gives the canvas its size (fit). SDL's own answer to the page being resized
        // would first give it one pixel for each of the page's: one more change of size, which
        // waits for the GPU.
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
        fit(0);
        last = Timer::now();
    }

    Context& context() { return game.context(); }
    Services& services() { return game.services(); }

    /// Returns false once the game is over.
    bool frame() {
        Context& context = game.context();
        if (!pumpEvents(context.service<Input>()) || context.quitRequested) return false;
        // The browser lets sound start only after a touch, so the device, which is slow to open,
        // opens silent once the first frames have been shown.
        if (framesBeforeSound > 0 && --framesBeforeSound == 0) {
            context.service<Audio>().openDevice();
        }
        const double began = frameBegan();
        const double sinceLast = (began - std::exchange(lastBegan, began)) / 1000;
        fit(changingScene(context.scene()) ? 0 : sinceLast);
        playFrame(game, *window, trace, last);
        return true;
    }

private:
    /// Sizes the window for a frame that the browser began `seconds` after the one before. It
    /// begins a frame once the last one has been shown, so the time between them is what a frame
    /// costs, most of it in drawing, which this thread does not see.
    void fit(double seconds) {
        const auto page = pageSize();
        if (!page) return;
        const double finest = finestRatio(*page);
        if (fixedRatio > 0) {
            fitWindow(*page, std::min(finest, fixedRatio));
            return;
        }
        const float least = static_cast<float>(std::min(1.0, coarsest / finest));
        fitWindow(*page, finest * sharpness.follow(seconds, {least, 1}));
    }

    /// True while a scene loads and for a while after, when frames run long whatever the pixels:
    /// the new scene is built, and what it shows is sent to the GPU and first drawn.
    bool changingScene(const Scene& scene) {
        const auto now = Timer::now();
        if (scene.loads() != loadsSeen || scene.loadProgress() > 0) {
            loadsSeen = scene.loads();
            changedAt = now;
        }
        return now - changedAt < settlingAfterLoad;
    }

    Trace trace;
    std::optional<Window> window;  // Outlives the game, but opens only once that has started.
    Game game;
    Timer::time_point last;
    double lastBegan = 0;  // ms, as frameBegan
    Sharpness sharpness;
    int framesBeforeSound = 30;
    int loadsSeen = 0;
    Timer::time_point changedAt;
};

std::unique_ptr<Playing> playing;
bool held = false;

void stop(const char* message) {
    emscripten_cancel_main_loop();
    playing.reset();
    if (message) {
        std::cerr << message << '\n';
        showFault(message);
    }
}

void playFrame() {
    if (held) return;
    try {
        if (!playing->frame()) stop(nullptr);
    } catch (const std::exception& error) {
        stop(error.what());
    }
}

nlohmann::json point(Vec3 at) {
    return {at.x, at.y, at.z};
}

/// Where the main camera stands and looks, and the tagged things that it sees.
void describeSight(Context& context, Vec2 screenSize, nlohmann::json& screen) {
    const Handle<Camera> camera = Camera::main(context);
    if (!camera) return;
    const Transform& eye = camera->transform();
    screen["eye"] = {{"at", point(eye.position())}, {"forward", point(eye.forward())}};
    const View view = camera->view(screenSize);
    nlohmann::json& seen = screen["tagged"] = nlohmann::json::array();
    for (const Object* object : context.scene().objects()) {
        const Vec3 at = object->transform().position();
        if (object->active() && !object->tag.empty() && !object->hasTag("Player") &&
            view.sees(Bounds::around(at, Vec3{0}))) {
            seen.push_back({{"name", object->name}, {"tag", object->tag}, {"at", point(at)}});
        }
    }
}

/// The zones that start something when the player walks in, each with the way there over
/// walkable ground from the player's feet.
void describeZones(Context& context, const WalkingBody& player, nlohmann::json& screen) {
    nlohmann::json& zones = screen["zones"] = nlohmann::json::array();
    for (const Handle<TriggerMessage>& zone : context.scene().findAll<TriggerMessage>()) {
        if (zone->TagName != "Player") continue;
        const Vec3 at = zone->transform().position();
        nlohmann::json way = nlohmann::json::array();
        if (const auto route = context.service<Navigation>().findRoute(player.feet(), at,
                                                                       NavMesh::Triggers::Ignore)) {
            for (const Vec3 corner : route->corners) way.push_back(point(corner));
        }
        zones.push_back({{"name", zone->object().name}, {"at", point(at)}, {"way", way}});
    }
}

}  // namespace

/// Stops the frames while the page asks for the phone to be turned, and lets them go on after.
extern "C" EMSCRIPTEN_KEEPALIVE void holdGame(int hold) {
    held = hold != 0;
}

/// Tells the game whether the browser's storage took the save folder: "" if it did, else why not.
extern "C" EMSCRIPTEN_KEEPALIVE void keptSave(const char* whyNot) {
    if (playing) playing->services().kept(whyNot);
}

/// Holds the picture to `pixelsPerPagePixel` for each of the page's (as many as the page allows at
/// most), so that what a view costs can be measured at a size of one's choosing; 0 lets the
/// sharpness choose again.
extern "C" EMSCRIPTEN_KEEPALIVE void fixSharpness(double pixelsPerPagePixel) {
    fixedRatio = pixelsPerPagePixel;
}

/// What is on the screen, as JSON for the page's tests: the scene, the seconds played, the texts
/// with their sizes and the buttons that a finger can press, each with its label and its rectangle
/// in the canvas's pixels; the stick and the look pad; and for steering, the player's place, the
/// eye, the tagged things in sight and the zones to walk into.
extern "C" EMSCRIPTEN_KEEPALIVE const char* describeScreen() {
    static std::string described;
    nlohmann::json screen = {{"scene", nullptr}};
    if (playing) {
        Context& context = playing->context();
        const Display& display = context.service<Display>();
        screen["scene"] = context.scene().name();
        screen["time"] = context.clock.realNow();
        screen["texts"] = display.shownTexts();
        nlohmann::json& sizes = screen["textSizes"] = nlohmann::json::array();
        for (const ReadableText& text : display.screenTexts()) {
            sizes.push_back({{"text", text.text}, {"size", text.size}});
        }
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
        describeSight(context, display.screenSize, screen);
        if (const auto player = context.scene().findTagged("Player")) {
            screen["player"] = point(player->transform().position());
            if (const auto body = player->get<WalkingBody>()) describeZones(context, *body, screen);
        }
    }
    described = screen.dump();
    return described.c_str();
}

void tellInAWindow(const std::string& /*title*/, const std::string& message) {
    showFault(message.c_str());
}

bool askInAWindow(const std::string& /*title*/, const std::string& message,
                  const std::string& yes) {
    if (confirmInPage(fmt::format("{}\n\nOK: {}.", message, yes).c_str())) return true;
    showFault(message.c_str());
    return false;
}

// The browser runs the frames after this has returned; its answer is only that the game began.
int playInWindow(const Options& options, const std::string& scene, const std::string& traceFile) {
    playing = std::make_unique<Playing>(options, scene, traceFile);
    emscripten_set_main_loop(playFrame, 0, false);
    return 0;
}

}  // namespace tessaroon
