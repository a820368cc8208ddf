#pragma once

#include <deque>
#include <string>
#include <vector>

namespace tessaroon {

/// The engine's log. It keeps the latest lines until someone takes them.
class Log {
public:
    bool echoErrors = false;  ///< Also writes errors to standard error.

    void info(std::string line);
    void error(std::string line);

    std::vector<std::string> takeLines();
    std::vector<std::string> takeErrors();

private:
    std::deque<std::string> lines;
    std::deque<std::string> errors;
};

}  // namespace tessaroon
