#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Node.h"

namespace tessaroon {

/// Reads a line of a model file word by word. Commas and brackets count as spaces.
class ModelLine {
public:
    ModelLine(std::string line, Location where);

    bool done() const { return next == words.size(); }
    bool atNumber() const { return !done() && words[next].isNumber(); }

    /// Passes over the next word if it is this one.
    bool take(std::string_view word);

    /// `what` names the thing in the fault that its absence is.
    const Node& word(std::string_view what);
    float number(std::string_view what);
    Vec3 vec3(std::string_view what);
    float numberOr(float fallback) { return atNumber() ? words[next++].number() : fallback; }

    [[noreturn]] void fail(std::string_view message) const { where.fail(message); }
    /// Fails with what was expected in place of the next word.
    [[noreturn]] void expected(std::string_view what) const;

    /// A word that the line leaves out, as if it were written there.
    Node implied(std::string word) const { return Node::ofText(std::move(word), where); }

private:
    Location where;
    std::vector<Node> words;
    std::size_t next = 0;
};

}  // namespace tessaroon
