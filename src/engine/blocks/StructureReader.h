#pragma once

#include <string>
#include <vector>

#include "base/Node.h"
#include "blocks/Structure.h"

namespace tessaroon {

class BlockKit;

/// One line of words, such as "box plank 0 0 0 4 1 4", read from left to right.
class BuildLine {
public:
    explicit BuildLine(const Node& line);

    bool done() const { return next == words.size(); }
    std::string word();
    float number();
    Vec3 point();
    /// Reads the rest: a facing (south, west, north, east) and swaps such as "roof=roof:blue".
    Placement placement(BlockKit& kit);

    const Location where;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// Reads a list of building steps.
Structure readStructure(const Node& steps, BlockKit& kit);

/// The lines of a drawing.
std::vector<std::string> rowsOf(const Node& drawing);

}  // namespace tessaroon
