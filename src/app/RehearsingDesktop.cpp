#include "Rehearsing.h"

#include <GLES3/gl3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <utility>

#include "render/Window.h"

namespace tessaroon {

namespace {

using Jobs = std::vector<std::function<void()>>;

/// Draws the jobs and ends the process. The driver finishes writing its cache as the window closes.
[[noreturn]] void rehearseAndEnd(const Jobs& jobs) {
    int status = 0;
    try {
        // A title of its own, so that nothing looking for the game's window finds this one.
        const Window window(Window::Kind::Hidden, {1, 1}, "Tessaroon rehearsal");
        for (const auto& job : jobs) job();
        glFinish();
    } catch (const std::exception&) {
        // The game meets the same fault where it draws, and tells of it there.
        status = 1;
    }
    _exit(status);
}

/// Forks a process that ends with the game, and that, that much nicer than the game, draws the
/// jobs once a byte can be read from `go`, or at once if that is -1. Answers its id.
pid_t start(const Jobs& jobs, int nicer, int go) {
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(1);
    errno = 0;
    if (nice(nicer) == -1 && errno != 0) _exit(1);
    if (char byte = 0; go >= 0 && read(go, &byte, 1) != 1) _exit(1);
    rehearseAndEnd(jobs);
}

}  // namespace

Rehearsing::Rehearsing(const Engine::Rehearsals& rehearsals) {
    const auto begin = [&](const Jobs& jobs, int nicer, int go) {
        if (const pid_t child = start(jobs, nicer, go); child > 0) children.push_back(child);
    };
    // The game draws its first picture meanwhile, and so needs the early ones from the first.
    begin({rehearsals.early.rbegin(), rehearsals.early.rend()}, 0, -1);
    if (pipe(lateGo.data()) != 0) return;
    begin(rehearsals.late, 10, lateGo[0]);
    close(lateGo[0]);
}

void Rehearsing::beginLate() {
    if (lateGo[1] < 0) return;
    // Should the byte not go, the late ones wait, and end with the game.
    [[maybe_unused]] const ssize_t written = write(lateGo[1], "", 1);
    close(std::exchange(lateGo[1], -1));
}

Rehearsing::~Rehearsing() {
    if (lateGo[1] >= 0) close(lateGo[1]);
    for (const pid_t child : children) kill(child, SIGKILL);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
}

bool Rehearsing::finished() {
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    return children.empty();
}

}  // namespace tessaroon
