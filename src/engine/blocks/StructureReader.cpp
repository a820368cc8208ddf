/*
 * Reads structures from a list of steps, each either a line of words or a map of drawn layers. A
 * line becomes a BuildLine, whose cursor moves forward as words are taken, so the order of the
 * reads is the grammar. Steps append to one Structure in the order written, which matters because
 * later boxes replace the cells of earlier ones. Mistakes are reported at the place of the line or
 * node that holds them.
 */
#include "blocks/StructureReader.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <sstream>

#include "base/Ranges.h"
#include "blocks/BlockKit.h"
#include "blocks/Roofs.h"

namespace tessaroon {

namespace {

/// No structure needs more, and a slip of the finger must not take all memory.
constexpr float furthest = 600;
constexpr std::size_t mostBoxes = 100'000;

BlockBox readExtent(BuildLine& line, const BlockKind* kind) {
    const Vec3 low = line.point();
    // The second point is a size, not a corner: 2 0 1 followed by 4 1 4 ends at 6 1 5.
    const Vec3 size = line.point();
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) line.where.fail("a size must be above 0");
    return {{low, low + size}, kind};
}

void addWalls(Structure& structure, const BlockBox& box) {
    // Each axis gives two slabs one block thick: x from 0 to 5 yields 0 to 1 and 4 to 5. The slabs
    // overlap at the corners, and no floor or ceiling is made.
    for (const int axis : {0, 2}) {
        BlockBox near = box;
        BlockBox far = box;
        near.max[axis] = box.min[axis] + 1;
        far.min[axis] = box.max[axis] - 1;
        structure.boxes.insert(structure.boxes.end(), {near, far});
    }
}

/// Three crossed boxes: a block's idea of a ball, in few faces.
void addBlob(Structure& structure, const BlockBox& box) {
    for (const Vec3 inset : {Vec3{0, 1, 1}, Vec3{1, 1, 0}, Vec3{1, 0, 1}}) {
        structure.boxes.push_back({box.grown(-inset), box.kind});
    }
}

void addRoof(Structure& structure, const std::string& style, const BlockBox& box, BuildLine& line,
             BlockKit& kit) {
    // The last word is optional and names the block of the gable ends. A hip roof accepts it too
    // but has no such ends to use it on.
    const Roof roof{box, kit.block(line.done() ? "plaster" : line.word(), line.where),
                    kit.block("eaves", line.where), kit.block("shade", line.where)};
    if (style == "hip") {
        addHipRoof(structure, roof);
    } else {
        addGableRoof(structure, roof, style == "gable-x");
    }
}

void addShape(Structure& structure, const std::string& shape, BuildLine& line, BlockKit& kit) {
    // Kind, low corner and size are read before the shape is looked at, so a misspelt step may
    // first fail on one of these.
    const BlockBox box = readExtent(line, kit.block(line.word(), line.where));
    if (shape == "box") {
        structure.boxes.push_back(box);
    } else if (shape == "pair") {
        const Vec3 mirror{-1, 1, 1};
        // Mirroring in x turns 2 to 3 into -2 to -3, so the ends must be put in order again.
        const BlockBox mirrored{Bounds::between(box.min * mirror, box.max * mirror), box.kind};
        structure.boxes.insert(structure.boxes.end(), {box, mirrored});
    } else if (shape == "walls") {
        addWalls(structure, box);
    } else if (shape == "blob") {
        // A blob's boxes lose 1 at either side, so a size of 2 would leave nothing. A 5 by 5 by 5
        // blob is made of boxes 5 long and 3 thick.
        if (std::min({box.size().x, box.size().y, box.size().z}) <= 2) {
            line.where.fail("a blob is more than 2 in each direction");
        }
        addBlob(structure, box);
    } else if (shape == "hip" || shape == "gable-x" || shape == "gable-z") {
        addRoof(structure, shape, box, line, kit);
    } else {
        line.where.fail("a step is box, pair, walls, blob, hip, gable-x, gable-z, put or plot");
    }
}

void addStep(Structure& structure, BuildLine line, BlockKit& kit) {
    const std::string step = line.word();
    if (step == "put") {
        const Structure& part = kit.structure(line.word(), line.where);
        const Vec3 origin = line.point();
        // This reads to the end of the line, so the origin has to be taken before it. The
        // placement comes back with a zero origin, which is filled in next.
        Placement placement = line.placement(kit);
        placement.origin = origin;
        structure.add(part, placement);
        // The first part with a plot lends it to the whole structure. A plot step replaces
        // whatever is there, wherever it stands in the list.
        if (part.plot && !structure.plot) structure.plot = placement.moved(*part.plot);
    } else if (step == "plot") {
        // Four numbers are x, z, width and depth, as the y of both corners is 0. Braces guarantee
        // that they are read from left to right.
        const Vec3 low{line.number(), 0, line.number()};
        structure.plot = BlockBox{{low, low + Vec3{line.number(), 0, line.number()}}};
    } else {
        addShape(structure, step, line, kit);
    }
    if (!line.done()) line.where.fail(fmt::format("'{}' is one word too many", line.word()));
}

/// Drawings from the bottom up, each one block high and with north at the top.
void addLayers(Structure& structure, const Node& node, BlockKit& kit) {
    node.allowKeys({"at", "key", "layers"});
    Vec3 corner = node["at"].vec3Or({});
    if (glm::length(corner) > furthest) node.fail("the layers lie too far away");
    for (const Node& layer : node.at("layers").items()) {
        const std::vector<std::string> rows = rowsOf(layer);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t x = 0; x < rows[row].size(); ++x) {
                const std::string symbol(1, rows[row][x]);
                if (symbol == "." || symbol == " ") continue;
                // The first row is the northernmost: of three rows it gets z 2 and the last gets z
                // 0.
                const Vec3 low = corner + Vec3(x, 0, rows.size() - 1 - row);
                structure.boxes.push_back(
                    {{low, low + 1.0F}, kit.block(node.at("key").at(symbol))});
            }
        }
        corner.y += 1;
    }
}

}  // namespace

BuildLine::BuildLine(const Node& line) : where(line.where()) {
    std::istringstream text(line.text());
    for (std::string word; text >> word;) words.push_back(word);
}

std::string BuildLine::word() {
    if (done()) where.fail("the line ends too early");
    return words[next++];
}

float BuildLine::number() {
    const float value = Node::ofScalar(word(), where).number();
    if (std::abs(value) > furthest) where.fail(fmt::format("{} is too far", value));
    return value;
}

Vec3 BuildLine::point() {
    // The braces matter: they fix the order of the three reads, which parentheses would not.
    return {number(), number(), number()};
}

Placement BuildLine::placement(BlockKit& kit) {
    constexpr std::array facings{"south", "west", "north", "east"};
    Placement placement;
    while (!done()) {
        const std::string option = word();
        const std::size_t sign = option.find('=');
        if (const auto* facing = ranges::find(facings, option); facing != facings.end()) {
            // The index is the number of quarter turns, from 0 for south to 3 for east. If several
            // facings are given, the last one counts.
            placement.quarterTurns = static_cast<int>(facing - facings.begin());
        } else if (sign != std::string::npos) {
            placement.swaps.emplace_back(kit.block(option.substr(0, sign), where),
                                         kit.block(option.substr(sign + 1), where));
        } else {
            where.fail(fmt::format("'{}' is neither a facing nor a swap", option));
        }
    }
    return placement;
}

Structure readStructure(const Node& steps, BlockKit& kit) {
    Structure structure;
    for (const Node& step : steps.items()) {
        if (step.isMap()) {
            addLayers(structure, step, kit);
        } else {
            addStep(structure, BuildLine(step), kit);
        }
        // Checked after each step, because parts that put other parts can multiply quickly. Slopes
        // are not counted.
        if (structure.boxes.size() > mostBoxes) step.fail("the structure has too many boxes");
    }
    return structure;
}

std::vector<std::string> rowsOf(const Node& drawing) {
    std::vector<std::string> rows;
    std::istringstream text(drawing.textOr(""));
    // A final line break adds no row, but a blank line does, and it moves the rows above it one
    // block north.
    for (std::string row; std::getline(text, row);) rows.push_back(row);
    return rows;
}

}  // namespace tessaroon
