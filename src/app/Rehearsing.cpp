#include "Rehearsing.h"

#include <GLES3/gl3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <exception>
#include <thread>

#include "render/Window.h"

namespace tessaroon {

namespace {

using Jobs = std::vector<std::function<void()>>;

/// Each loads the graphics driver afresh while the game loads it, which slows the game down: with
/// more than these, the first picture would come later instead of sooner.
constexpr std::size_t mostEarlyProcesses = 2;

/// Ends the calling process once the process `parent` has ended, or if it has already.
void endWith(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
}

/// Draws the jobs and ends the process. The driver finishes writing its cache as the window closes.
[[noreturn]] void rehearseAndEnd(const Jobs& jobs) {
    int status = 0;
    try {
        const Window window(Window::Kind::Hidden, {1, 1});
        for (const auto& job : jobs) job();
        glFinish();
    } catch (const std::exception&) {
        // The game meets the same fault where it draws, and tells of it there.
        status = 1;
    }
    _exit(status);
}

/// Deals `jobs` out among `count` processes, that much nicer than the game. They are forked by one
/// that waits for them, so that the game forks only once, and all end with the game. Answers that
/// one's id.
pid_t start(const Jobs& jobs, std::size_t count, int nicer) {
    const pid_t game = getpid();
    const pid_t leader = fork();
    if (leader != 0) return leader;
    endWith(game);
    errno = 0;
    if (nice(nicer) == -1 && errno != 0) _exit(1);
    const pid_t self = getpid();
    for (std::size_t process = 0; process < count; ++process) {
        if (fork() != 0) continue;
        endWith(self);
        Jobs share;
        for (std::size_t i = process; i < jobs.size(); i += count) share.push_back(jobs[i]);
        rehearseAndEnd(share);
    }
    while (wait(nullptr) > 0) {
    }
    _exit(0);
}

}  // namespace

Rehearsing::Rehearsing(const Engine::Rehearsals& rehearsals) {
    const std::size_t processes =
        std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 1, mostEarlyProcesses);
    const auto begin = [&](const Jobs& jobs, std::size_t count, int nicer) {
        if (jobs.empty()) return;
        if (const pid_t leader = start(jobs, std::min(count, jobs.size()), nicer); leader > 0) {
            children.push_back(leader);
        }
    };
    // The game draws its first picture meanwhile, and so needs the early ones from the first.
    begin({rehearsals.early.rbegin(), rehearsals.early.rend()}, processes, 0);
    begin(rehearsals.late, 1, 10);
}

Rehearsing::~Rehearsing() {
    for (const pid_t child : children) kill(child, SIGKILL);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
}

bool Rehearsing::finished() {
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    return children.empty();
}

}  // namespace tessaroon
