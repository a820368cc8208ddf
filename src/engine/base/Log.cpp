#include "base/Log.h"

#include <fmt/core.h>

#include <cstdio>

namespace tessaroon {

namespace {

constexpr std::size_t mostLinesKept = 1000;

void keep(std::deque<std::string>& lines, std::string line) {
    if (lines.size() == mostLinesKept) lines.pop_front();
    lines.push_back(std::move(line));
}

std::vector<std::string> take(std::deque<std::string>& lines) {
    std::vector<std::string> taken(lines.begin(), lines.end());
    lines.clear();
    return taken;
}

}  // namespace

void Log::info(std::string line) {
    keep(lines, std::move(line));
}

void Log::error(std::string line) {
    // Standard error may be a file on a full disk: what it cannot take is kept all the same.
    if (echoErrors) std::fputs(fmt::format("error: {}\n", line).c_str(), stderr);
    keep(errors, std::move(line));
}

std::vector<std::string> Log::takeLines() {
    return take(lines);
}

std::vector<std::string> Log::takeErrors() {
    return take(errors);
}

}  // namespace tessaroon
