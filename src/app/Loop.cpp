#include "Loop.h"

#include <SDL_messagebox.h>
#include <fmt/core.h>

#include <array>
#include <future>
#include <iostream>
#include <optional>
#include <thread>

#include "Frame.h"
#include "Rehearsing.h"
#include "Services.h"
#include "Trace.h"
#include "audio/Audio.h"
#include "core/SaveNotice.h"
#include "input/EventPump.h"
#include "input/Input.h"
#include "render/Window.h"

namespace tessaroon {

namespace {

/// How long the game goes on trying to save once the player has closed it.
constexpr Elapsed patience{15};

/// How long the first pictures wait for the rehearsals at most. They take a fraction of this;
/// should one hang, the game compiles what it draws itself.
constexpr std::chrono::milliseconds rehearsalPatience{2000};

/// Answers what could not be saved before closing, or "" if all was saved. While changes are
/// unsaved the notice says so, and the game tries again until the player closes it once more.
std::string saveBeforeClosing(Game& game, Window& window) {
    Context& context = game.context();
    Services& services = game.services();
    services.commit();
    if (services.unsaved().empty()) return "";
    SaveNotice::closing(context);
    context.quitRequested = false;
    const auto giveUp = Timer::now() + patience;
    while (Timer::now() < giveUp && pumpEvents(context.service<Input>()) &&
           !context.quitRequested) {
        services.commit();
        if (services.unsaved().empty()) return "";
        SaveNotice::showIfDue(context);
        game.engine().draw();
        window.present();
        std::this_thread::sleep_for(Elapsed{0.25});
    }
    return services.unsaved();
}

/// Message boxes do not wrap their lines.
std::string wrapped(const std::string& message) {
    constexpr std::size_t width = 72;
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t end = std::min(message.find(' ', at), message.size());
        if (end - lineStart > width && at > lineStart) {
            lines.back() = '\n';
            lineStart = at;
        }
        lines.append(message, at, end + 1 - at);
        at = end + 1;
    }
    return lines;
}

/// Says on standard error, which then alone holds the message, that its box could not be shown.
void tellOfNoWindow() {
    std::cerr << "The window that tells this could not be shown: " << SDL_GetError() << '\n';
}

}  // namespace

void tellInAWindow(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped(message).c_str(),
                                 nullptr) != 0) {
        tellOfNoWindow();
    }
}

bool askInAWindow(const std::string& title, const std::string& message, const std::string& yes) {
    enum Answer { No, Yes };
    const std::array buttons{
        SDL_MessageBoxButtonData{
            SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, No,
            "Quit"},
        SDL_MessageBoxButtonData{0, Yes, yes.c_str()},
    };
    const std::string lines = wrapped(message);
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_WARNING, nullptr,        title.c_str(), lines.c_str(),
        buttons.size(),         buttons.data(), nullptr};
    int answer = No;
    if (SDL_ShowMessageBox(&box, &answer) == 0) return answer == Yes;
    tellOfNoWindow();
    return false;
}

int playInWindow(const Options& options, const std::string& scene, const std::string& traceFile) {
    std::optional<Rehearsing> rehearsing(std::in_place, Engine::rehearsals());
    Trace trace(traceFile);
    std::optional<Window> window;  // Outlives the game, but opens only once that has started.
    Game game(options.game);
    Context& context = game.context();
    context.log.echoErrors = true;
    game.begin(scene);
    auto last = Timer::now();
    // The first frame's logic loads the scene, which needs no window, while the window opens.
    auto firstLogic = std::async(std::launch::async, [&] {
        return advanceFrame(game, options.size, options.pointSize, last);
    });
    window.emplace(Window::Kind::Shown, options.size);
    const auto began = firstLogic.get();
    context.service<Audio>().openDevice();
    game.engine().resize(window->size(), window->pointSize());
    rehearsing->awaitEarlyOnes(game.engine(), rehearsalPatience);
    showFrame(game, *window, trace);
    rehearsing->beginLate();

    const auto waitAfter = [&](Timer::time_point frame) {
        std::this_thread::sleep_until(frame + Elapsed{1.0 / context.clock.targetFrameRate});
    };
    waitAfter(began);
    while (pumpEvents(context.service<Input>()) && !context.quitRequested) {
        const auto now = playFrame(game, *window, trace, last);
        if (rehearsing && rehearsing->finished()) rehearsing.reset();
        waitAfter(now);
    }

    const std::string lost = saveBeforeClosing(game, *window);
    if (lost.empty()) return 0;
    const std::string message =
        fmt::format("Tessaroon closed without saving {}: {}", lost, game.services().saveFailure());
    std::cerr << message << '\n';
    tellInAWindow("Tessaroon could not save", message);
    return 1;
}

}  // namespace tessaroon
