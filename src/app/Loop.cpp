#include "Loop.h"

#include <optional>
#include <thread>

#include "Trace.h"
#include "audio/Audio.h"
#include "input/EventPump.h"
#include "input/Input.h"
#include "render/Window.h"

namespace tessaroon {

namespace {

using Timer = std::chrono::steady_clock;
using Elapsed = std::chrono::duration<double>;

/// After a stall the game falls behind the wall clock instead of leaping ahead.
constexpr Elapsed longestFrame{0.1};

}  // namespace

void playInWindow(const Options& options, const std::string& scene, const std::string& traceFile) {
    Trace trace(traceFile);
    std::optional<Window> window;  // Outlives the game, but opens only once that has started.
    Game game(options.game);
    Context& context = game.context();
    context.log.echoErrors = true;
    game.begin(scene);
    window.emplace(Window::Kind::Shown, options.size);
    context.service<Audio>().openDevice();

    auto last = Timer::now();
    while (pumpEvents(context.service<Input>()) && !context.quitRequested) {
        const auto now = Timer::now();
        game.engine().resize(window->size());
        game.advance(std::min<Elapsed>(now - std::exchange(last, now), longestFrame).count());
        trace.record(context);
        game.engine().draw();
        window->present();
        std::this_thread::sleep_until(now + Elapsed{1.0 / context.clock.targetFrameRate});
    }
}

}  // namespace tessaroon
