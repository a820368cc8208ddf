#include "Rehearsing.h"

#include <GLES3/gl3.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <utility>

#include "base/Ranges.h"
#include "render/Gl.h"
#include "render/Window.h"

namespace tessaroon {

namespace {

using Jobs = Engine::Rehearsals::Jobs;
using Report = Rehearsing::Report;
using Steady = std::chrono::steady_clock;

/// Where an early one tells the game, and which one it is.
struct Telling {
    int pipe = -1;
    std::uint32_t rehearsal = 0;

    void tell(Report::Kind kind, std::size_t program = 0) const {
        if (pipe < 0) return;
        const Report report{rehearsal, kind, program};
        // A write this small reaches the pipe whole, beside what the others write.
        [[maybe_unused]] const ssize_t written = write(pipe, &report, sizeof report);
    }
};

/// Draws the jobs and ends the process. The driver finishes writing its cache as the window
/// closes, so the end is told after that.
[[noreturn]] void rehearseAndEnd(const Jobs& jobs, const Telling& telling) {
    // Its pictures are tiny, so the software rasterizer's threads would only take long to start
    // and to stop.
    setenv("LP_NUM_THREADS", "0", 1);
    int status = 0;
    try {
        // A title of its own, so that nothing looking for the game's window finds this one.
        const Window window(Window::Kind::Hidden, {1, 1}, "Tessaroon rehearsal");
        if (telling.pipe >= 0) {
            // Once through without drawing, which compiles nothing, to tell all that it draws with.
            std::unordered_set<std::size_t> told;
            gl::Mesh::setGate([&](std::size_t program) {
                if (told.insert(program).second) telling.tell(Report::Kind::DrawsWith, program);
                return false;
            });
            for (const auto& job : jobs) job();
            gl::Mesh::setGate({});
            telling.tell(Report::Kind::ToldAll);
        }
        for (const auto& job : jobs) job();
        glFinish();
    } catch (const std::exception&) {
        // The game meets the same fault where it draws, and tells of it there.
        status = 1;
    }
    telling.tell(Report::Kind::Ended);
    _exit(status);
}

/// Forks a process that ends with the game, and that, that much nicer than the game, draws the
/// jobs once `go` reaches its end, or at once if that is -1. Answers its id.
pid_t start(const Jobs& jobs, int nicer, int go, const Telling& telling) {
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(1);
    errno = 0;
    if (nice(nicer) == -1 && errno != 0) _exit(1);
    if (char byte = 0; go >= 0 && read(go, &byte, 1) != 0) _exit(1);
    rehearseAndEnd(jobs, telling);
}

}  // namespace

Rehearsing::Rehearsing(const Engine::Rehearsals& rehearsals) {
    std::array<int, 2> told{-1, -1};
    if (pipe2(told.data(), O_CLOEXEC) == 0) reports = told[0];
    for (const Jobs& jobs : rehearsals.early) {
        const Telling telling{told[1], static_cast<std::uint32_t>(early.size())};
        if (const pid_t child = start(jobs, 0, -1, telling); child > 0) {
            children.push_back(child);
            early.push_back({child});
        }
    }
    // Only the early ones may hold it open, so that it ends with them.
    if (told[1] >= 0) close(told[1]);

    if (pipe2(lateGo.data(), O_CLOEXEC) != 0) return;
    std::array<Jobs, lateProcesses> dealt;
    for (std::size_t job = 0; job < rehearsals.late.size(); ++job) {
        dealt[job % dealt.size()].push_back(rehearsals.late[job]);
    }
    for (const Jobs& jobs : dealt) {
        if (jobs.empty()) continue;
        if (const pid_t child = start(jobs, 10, lateGo[0], {}); child > 0) {
            children.push_back(child);
        }
    }
    close(lateGo[0]);
}

void Rehearsing::awaitEarlyOnes(std::chrono::milliseconds patience) {
    if (reports < 0) return;
    giveUp = Steady::now() + patience;
    gl::Mesh::setGate([this](std::size_t program) { return mayDraw(program); });
}

bool Rehearsing::mayDraw(std::size_t program) {
    if (reports < 0 || !awaited.insert(program).second) return true;
    const auto drawsWith = [program](const Early& one) {
        return !one.ended && (!one.toldAll || one.programs.contains(program));
    };
    while (ranges::any_of(early, drawsWith) && hear()) {
    }
    return true;
}

bool Rehearsing::hear() {
    // Now and then it looks for one that ended without a word.
    constexpr std::chrono::milliseconds glance{20};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(giveUp - Steady::now());
    pollfd ending{reports, POLLIN, 0};
    const int ready = poll(&ending, 1, static_cast<int>(std::clamp(left, {}, glance).count()));
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0) {
        std::array<Report, 16> heard{};
        const ssize_t bytes = read(reports, heard.data(), sizeof heard);
        if (bytes == 0) {
            // Every one has ended.
            for (Early& one : early) one.ended = true;
            return false;
        }
        if (bytes < 0) return errno == EINTR;
        for (std::size_t i = 0; i < static_cast<std::size_t>(bytes) / sizeof(Report); ++i) {
            const Report& report = heard[i];
            if (report.rehearsal >= early.size()) continue;
            Early& one = early[report.rehearsal];
            switch (report.kind) {
                case Report::Kind::DrawsWith:
                    one.programs.insert(report.program);
                    break;
                case Report::Kind::ToldAll:
                    one.toldAll = true;
                    break;
                case Report::Kind::Ended:
                    one.ended = true;
                    break;
            }
        }
    }
    for (Early& one : early) {
        siginfo_t status{};
        const auto process = static_cast<id_t>(one.process);
        if (one.ended) continue;
        one.ended = waitid(P_PID, process, &status, WEXITED | WNOHANG | WNOWAIT) != 0 ||
                    status.si_pid == one.process;
    }
    return left.count() > 0;
}

void Rehearsing::stopWaiting() {
    gl::Mesh::setGate({});
    if (reports >= 0) close(std::exchange(reports, -1));
}

void Rehearsing::beginLate() {
    if (lateGo[1] >= 0) close(std::exchange(lateGo[1], -1));
}

Rehearsing::~Rehearsing() {
    stopWaiting();
    for (const pid_t child : children) kill(child, SIGKILL);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    if (lateGo[1] >= 0) close(lateGo[1]);
}

bool Rehearsing::finished() {
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    const auto running = [this](const Early& one) {
        return ranges::find(children, one.process) != children.end();
    };
    if (Steady::now() > giveUp || ranges::none_of(early, running)) stopWaiting();
    return children.empty();
}

}  // namespace tessaroon
