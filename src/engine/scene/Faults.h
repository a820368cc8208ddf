#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Node.h"
#include "base/Ranges.h"

namespace tessaroon {

/// Gathers the faults of the content, so that one check can report them all.
class Faults {
public:
    void add(const Location& where, std::string_view message) { add(ContentError(where, message)); }

    void add(const ContentError& error) {
        if (ranges::count(found, error.what()) == 0) found.emplace_back(error.what());
    }

    /// Runs `action` and keeps the ContentError that it throws, if any.
    template <class Action>
    void attempt(Action&& action) {
        try {
            action();
        } catch (const ContentError& error) {
            add(error);
        }
    }

    /// Each as "file:line: message".
    const std::vector<std::string>& lines() const { return found; }

private:
    std::vector<std::string> found;
};

}  // namespace tessaroon
