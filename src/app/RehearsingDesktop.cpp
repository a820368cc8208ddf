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

/// Forks a process that ends with this one and runs `body`, which ends it. Answers its id.
template <class Body>
pid_t forkDying(const Body& body) {
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    body();
    _exit(0);
}

/// That much nicer than the game, draws the jobs once `go` reaches its end, or at once if that is
/// -1.
[[noreturn]] void rehearse(const Jobs& jobs, int nicer, int go, const Telling& telling) {
    errno = 0;
    if (nice(nicer) == -1 && errno != 0) _exit(1);
    if (char byte = 0; go >= 0 && read(go, &byte, 1) != 0) _exit(1);
    rehearseAndEnd(jobs, telling);
}

/// Starts every rehearsal, and tells the end of each early one that could not tell it itself,
/// until all have ended. Each fork takes a while, which the game spends loading meanwhile.
[[noreturn]] void lead(const Engine::Rehearsals& rehearsals, int told, std::array<int, 2> lateGo) {
    // Only the game may hold it open.
    close(lateGo[1]);
    // The game stops listening once it has heard enough, and a word told after that should not end
    // this one or those it starts.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<pid_t> early;
    for (const Jobs& jobs : rehearsals.early) {
        const Telling telling{told, static_cast<std::uint32_t>(early.size())};
        early.push_back(forkDying([&] { rehearse(jobs, 0, -1, telling); }));
        if (early.back() < 0) telling.tell(Report::Kind::Ended);
    }
    std::array<Jobs, Rehearsing::lateProcesses> dealt;
    for (std::size_t job = 0; job < rehearsals.late.size(); ++job) {
        dealt[job % dealt.size()].push_back(rehearsals.late[job]);
    }
    for (const Jobs& jobs : dealt) {
        if (!jobs.empty()) forkDying([&] { rehearse(jobs, 10, lateGo[0], {}); });
    }
    close(lateGo[0]);
    for (pid_t ended = 0; (ended = wait(nullptr)) > 0 || errno == EINTR;) {
        const auto one = ranges::find(early, ended);
        const auto rehearsal = static_cast<std::uint32_t>(one - early.begin());
        if (one != early.end()) Telling{told, rehearsal}.tell(Report::Kind::Ended);
    }
    _exit(0);
}

}  // namespace

Rehearsing::Rehearsing(const Engine::Rehearsals& rehearsals) {
    std::array<int, 2> told{-1, -1};
    if (pipe2(told.data(), O_CLOEXEC) != 0) return;
    if (pipe2(lateGo.data(), O_CLOEXEC) != 0) {
        for (const int end : told) close(end);
        return;
    }
    leader = forkDying([&] { lead(rehearsals, told[1], lateGo); });
    close(told[1]);
    close(std::exchange(lateGo[0], -1));
    if (leader < 0) {
        close(told[0]);
        return;
    }
    reports = told[0];
    early.resize(rehearsals.early.size());
}

void Rehearsing::awaitEarlyOnes(Engine& engine, std::chrono::milliseconds patience) {
    if (reports < 0) return;
    giveUp = Steady::now() + patience;
    // Each program is drawn with in the first time through that finds it compiled, and in no other.
    std::unordered_set<std::size_t> drawn;
    std::unordered_set<std::size_t> heldBack;
    do {
        std::unordered_set<std::size_t> drawing;
        heldBack.clear();
        engine.drawOnly([&](std::size_t program) {
            if (drawing.contains(program)) return true;
            if (drawn.contains(program)) return false;
            if (!compiled(program)) {
                heldBack.insert(program);
                return false;
            }
            drawing.insert(program);
            return true;
        });
        drawn.merge(drawing);
    } while (!heldBack.empty() && awaitAnyOf(heldBack));
    gl::Mesh::setGate([this](std::size_t program) { return mayDraw(program); });
}

bool Rehearsing::compiled(std::size_t program) const {
    return ranges::none_of(early, [program](const Early& one) {
        return !one.ended && (!one.toldAll || one.programs.contains(program));
    });
}

bool Rehearsing::awaitAnyOf(const std::unordered_set<std::size_t>& programs) {
    const auto anyCompiled = [&] {
        return ranges::any_of(programs, [this](std::size_t program) { return compiled(program); });
    };
    while (!anyCompiled()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(giveUp - Steady::now());
        if (left.count() <= 0 || !hear(left)) break;
    }
    return anyCompiled();
}

bool Rehearsing::mayDraw(std::size_t program) {
    if (reports < 0 || !awaited.insert(program).second) return true;
    awaitAnyOf({program});
    return true;
}

bool Rehearsing::hear(std::chrono::milliseconds patience) {
    pollfd ending{reports, POLLIN, 0};
    const int ready = poll(&ending, 1, static_cast<int>(patience.count()));
    if (ready <= 0) return ready == 0 || errno == EINTR;
    std::array<Report, 16> heard{};
    const ssize_t bytes = read(reports, heard.data(), sizeof heard);
    if (bytes < 0) return errno == EINTR;
    if (bytes == 0) {
        // Every one has ended.
        for (Early& one : early) one.ended = true;
        return false;
    }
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
    return true;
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
    // The rehearsals end with it.
    if (leader > 0) kill(leader, SIGKILL);
    if (leader > 0) waitpid(leader, nullptr, 0);
    if (lateGo[1] >= 0) close(lateGo[1]);
}

bool Rehearsing::finished() {
    if (reports >= 0) {
        hear({});
        if (Steady::now() > giveUp || ranges::all_of(early, &Early::ended)) stopWaiting();
    }
    if (leader > 0 && waitpid(leader, nullptr, WNOHANG) != 0) leader = -1;
    return leader < 0;
}

}  // namespace tessaroon
