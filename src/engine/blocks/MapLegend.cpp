/*
 * Builds one MapSurface for each character of a map's legend. gather lists the definitions of each
 * character, resolve folds them, with whatever they are `like`, into one set of keys, and
 * readSurface turns that set into a surface. Surfaces keep bare pointers to the kit's blocks and
 * structures, so the kit has to outlive the legend.
 */
#include "blocks/MapLegend.h"

#include <fmt/core.h>

#include "blocks/BlockKit.h"
#include "blocks/StructureReader.h"

namespace tessaroon {

namespace {

/// Deeper than this, `use` or `like` can only be going round in a circle.
constexpr int deepest = 12;
constexpr float tallest = 60;

Vec2 readRange(const Node& node) {
    // A single number fills both ends, so 3 reads as 3 and 3; a missing node gives 0. The limit
    // holds for either sign.
    const Vec2 range = node.isList() ? node.vec2() : Vec2{node.numberOr(0)};
    if (std::max(std::abs(range.x), std::abs(range.y)) > tallest) node.fail("is too high");
    return range;
}

void readGrowth(MapSurface& surface, const Node& node, BlockKit& kit) {
    for (const Node& tree : node["trees"].items()) {
        surface.trees.push_back(&kit.structure(tree.text(), tree.where()));
    }
    surface.spacing = node["spacing"].integerOr(6);
    if (surface.spacing < 1) node["spacing"].fail("the spacing is at least 1");
    for (const auto& [name, chance] : node["scatter"].entries()) {
        MapSurface::Scatter& scatter = surface.scatter.emplace_back();
        scatter.chance = chance.number();
        // A name that is both a structure and a block counts as the structure.
        if (kit.hasStructure(name)) {
            scatter.structure = &kit.structure(name, chance.where());
        } else {
            scatter.plant = kit.block(name, chance.where());
        }
    }
    if (node["put"]) {
        BuildLine line(node["put"]);
        // The line is consumed word by word, so the structure's name has to be read before the
        // placement. The origin is filled in later, for each cell drawn with this character.
        surface.structure = &kit.structure(line.word(), line.where);
        surface.placement = line.placement(kit);
    }
}

MapSurface readSurface(char symbol, const Node& node, BlockKit& kit) {
    node.allowKeys({"like", "top", "side", "patch", "raise", "wall", "height", "fence", "water",
                    "depth", "shore", "deck", "ceiling", "barrier", "sharp", "trees", "spacing",
                    "scatter", "put"});
    const auto block = [&](std::string_view key) {
        return node[key] ? kit.block(node[key]) : nullptr;
    };
    MapSurface surface;
    surface.symbol = symbol;
    surface.top = block("top");
    surface.side = node["side"] ? block("side") : surface.top;
    surface.patch = block("patch");
    surface.wall = block("wall");
    surface.fence = block("fence");
    surface.water = block("water");
    surface.shore = block("shore");
    surface.deck = block("deck");
    surface.raise = readRange(node["raise"]);
    surface.height = readRange(node["height"]);
    surface.depth = readRange(node["depth"]).x;
    surface.ceiling = readRange(node["ceiling"]).x;
    surface.barrier = node["barrier"].flagOr(false);
    // Decks and fences keep the square edges of their cells unless `sharp` is given as false.
    surface.sharp = node["sharp"].flagOr(surface.deck || surface.fence);
    readGrowth(surface, node, kit);
    return surface;
}

/// Each character's definitions, those of a used legend before the user's own.
using Definitions = std::map<std::string, std::vector<Node>>;
using Entries = std::map<std::string, Node>;

Definitions gather(const Node& source, const BlockKit& kit, int depth) {
    Definitions written;
    if (const Node& used = source["use"]) {
        if (depth > deepest) used.fail("the legend uses itself");
        kit.legend(used).allowKeys({"use", "legend"});
        written = gather(kit.legend(used), kit, depth + 1);
    }
    for (const auto& [symbol, node] : source["legend"].entries()) written[symbol].push_back(node);
    return written;
}

/// The keys of the character that `name` gives, alone or after the name of a shared legend.
Entries resolve(const Definitions& written, const Node& name, const BlockKit& kit, int depth) {
    const std::string& symbol = name.text();
    if (depth > deepest) name.fail(fmt::format("'{}' is like itself", symbol));
    // 'woods g' means the character g of the legend woods; the character between them is dropped
    // unread. The search restarts in that legend's own definitions, so the user's changes don't
    // reach it.
    if (symbol.size() > 2) {
        const Node legend = Node::ofText(symbol.substr(0, symbol.size() - 2), name.where());
        return resolve(gather(kit.legend(legend), kit, 0),
                       Node::ofText({symbol.back()}, name.where()), kit, depth + 1);
    }
    const auto found = written.find(symbol);
    if (found == written.end()) name.fail(fmt::format("'{}' is not in the legend", symbol));
    Entries entries;
    // If a shared g has a top of grass and some trees, and the user's g is like g with a top of
    // moss, the result has moss and keeps the trees. A `like` of another character takes that
    // one's final meaning, the user's changes included.
    for (const Node& node : found->second) {
        // One that is like itself changes its earlier meaning; any other replaces it.
        const Node& like = node["like"];
        if (!like) entries.clear();
        if (like && like.text() != symbol) entries = resolve(written, like, kit, depth + 1);
        for (const auto& [key, value] : node.entries()) entries[key] = value;
    }
    return entries;
}

}  // namespace

MapLegend::MapLegend(const Node& map, BlockKit& kit) {
    const Definitions written = gather(map, kit, 0);
    // A blank has a meaning even if no legend gives it one: no ground.
    surfaces.try_emplace(' ');
    for (const auto& [symbol, nodes] : written) {
        const Location& where = nodes.back().where();
        if (symbol.size() != 1) where.fail("a legend's key is one character");
        const Entries entries = resolve(written, Node::ofText(symbol, where), kit, 0);
        // Elements of a std::map stay where they are, which lets the plan keep the pointers that
        // find returns.
        surfaces[symbol[0]] =
            readSurface(symbol[0], Node::ofMap({entries.begin(), entries.end()}, where), kit);
    }
}

const MapSurface* MapLegend::find(char symbol) const {
    const auto found = surfaces.find(symbol);
    return found == surfaces.end() ? nullptr : &found->second;
}

}  // namespace tessaroon
