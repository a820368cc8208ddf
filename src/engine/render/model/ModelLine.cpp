/*
 * Splits a line into words and hands them out from left to right, with `next` as the shared
 * position. The reading methods either move past what they return or fail without returning.
 */
#include "render/model/ModelLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "base/Ranges.h"

namespace tessaroon {

ModelLine::ModelLine(std::string line, Location where) : where(std::move(where)) {
    ranges::replace_if(
        line, [](char c) { return c == ',' || c == '[' || c == ']'; }, ' ');
    std::istringstream stream(line);
    // The parameter `where` has been moved from by now, so the member is used.
    for (std::string word; stream >> word;) words.push_back(Node::ofScalar(word, this->where));
}

bool ModelLine::take(std::string_view word) {
    if (done() || words[next].text() != word) return false;
    ++next;
    return true;
}

const Node& ModelLine::word(std::string_view what) {
    // A number is refused as a word, so a forgotten name isn't filled by the number after it.
    if (done() || atNumber()) expected(what);
    return words[next++];
}

float ModelLine::number(std::string_view what) {
    if (!atNumber()) expected(what);
    return words[next++].number();
}

Vec3 ModelLine::vec3(std::string_view what) {
    return Vec3{number(what), number(what), number(what)};
}

void ModelLine::expected(std::string_view what) const {
    if (done()) fail(fmt::format("expected {} at the end of the line", what));
    fail(fmt::format("expected {}, not '{}'", what, words[next].text()));
}

}  // namespace tessaroon
