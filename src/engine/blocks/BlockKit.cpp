/*
 * Collects the named nodes of every blocks file up front, and turns one into a block or structure
 * only when it is first asked for. The constructor merges each file's sections into three maps;
 * later requests look first among what is already read, then in those maps, and keep the result.
 * Reading a block also appends its pictures to one shared list, in which the kinds refer to them
 * by index, so pictures must never be removed or reordered.
 */
#include "blocks/BlockKit.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Content.h"
#include "base/Ranges.h"
#include "blocks/StructureReader.h"

namespace tessaroon {

namespace {

void collect(const Node& section, std::map<std::string, Node>& into) {
    for (const auto& [name, node] : section.entries()) {
        const auto [other, added] = into.emplace(name, node);
        // When the name is taken, emplace changes nothing and returns the earlier entry, which is
        // how the message can tell the other file.
        if (!added) node.fail(fmt::format("'{}' is also in {}", name, *other->second.where().file));
    }
}

const Node& lookUp(const std::map<std::string, Node>& nodes, std::string_view what,
                   const std::string& name, const Location& wantedAt) {
    const auto found = nodes.find(name);
    if (found == nodes.end()) wantedAt.fail(fmt::format("unknown {} '{}'", what, name));
    return found->second;
}

BlockShape readShape(const Node& node) {
    constexpr std::array names{"cube", "plant", "fence", "water", "unseen"};
    const auto* found = ranges::find(names, node.textOr("cube"));
    if (found == names.end()) node.fail("a shape is cube, plant, fence, water or unseen");
    // The place in the list becomes the enumerator, so the names must keep the order of
    // BlockShape: "fence" is at 2, as is Fence.
    return static_cast<BlockShape>(found - names.begin());
}

}  // namespace

BlockKit::BlockKit(Content& source) : content(source) {
    for (const std::string& name : content.names("blocks")) {
        const Node file = content.load("blocks", name);
        file.allowKeys({"blocks", "structures", "legends"});
        collect(file["blocks"], blockNodes);
        collect(file["structures"], structureNodes);
        collect(file["legends"], legendNodes);
    }
}

const BlockKind* BlockKit::block(const std::string& name, const Location& wantedAt) {
    if (name == "air") return nullptr;
    // The key is the whole name, so "plank" and "plank:sky" are two kinds with pictures of their
    // own. Map entries stay where they are as others are added, so pointers given out remain
    // valid.
    if (const auto known = blocks.find(name); known != blocks.end()) return &known->second;
    const std::size_t colon = name.find(':');
    const Node& node = lookUp(blockNodes, "block", name.substr(0, colon), wantedAt);
    // For "plank:sky" the node is that of "plank" and "sky" replaces its colour. Without a colon,
    // substr takes the whole name.
    const Node color = colon == std::string::npos ? node.at("color")
                                                  : Node::ofText(name.substr(colon + 1), wantedAt);
    return &blocks.emplace(name, readBlock(node, color)).first->second;
}

BlockKind BlockKit::readBlock(const Node& node, const Node& color) {
    node.allowKeys({"color", "shape", "solid", "glows", "fitted", "shine", "mottle", "height",
                    "rows", "noise", "grain", "zoom", "colors", "side"});
    BlockKind kind{.shape = readShape(node["shape"]), .color = content.color(color)};
    kind.topTexture = paint(node, kind.color);
    kind.sideTexture = node["side"] ? paint(node["side"], kind.color) : kind.topTexture;
    kind.solid =
        node["solid"].flagOr(kind.shape != BlockShape::Plant && kind.shape != BlockShape::Water);
    kind.shine = node["shine"].numberOr(0);
    kind.glows = node["glows"].flagOr(kind.shine > 0);
    kind.fitted = node["fitted"].flagOr(kind.shape == BlockShape::Plant);
    kind.mottle = node["mottle"].numberOr(0);
    kind.height = node["height"].numberOr(1);
    // Has to come after painting, since it reads the finished side picture.
    if (kind.shape == BlockShape::Plant) kind.outline = outlineOf(painted[kind.sideTexture]);
    return kind;
}

int BlockKit::paint(const Node& recipe, Color color) {
    painted.push_back(paintBlockTexture(recipe, color, content));
    return static_cast<int>(painted.size()) - 1;
}

const Structure& BlockKit::structure(const std::string& name, const Location& wantedAt) {
    if (const auto known = structures.find(name); known != structures.end()) return known->second;
    const Node& node = lookUp(structureNodes, "structure", name, wantedAt);
    // A name already in the set is still being read further up the call stack, so the structure
    // has led back to itself.
    if (!beingRead.insert(name).second) wantedAt.fail(fmt::format("'{}' contains itself", name));
    try {
        structures.emplace(name, readStructure(node, *this));
    } catch (const ContentError&) {
        // Without this, a second request after a fault would wrongly report that the structure
        // contains itself.
        beingRead.erase(name);
        throw;
    }
    return structures.at(name);
}

const Node& BlockKit::legend(const Node& name) const {
    return lookUp(legendNodes, "legend", name.text(), name.where());
}

void BlockKit::readAll() {
    for (const auto& [name, node] : blockNodes) block(name, node.where());
    for (const auto& [name, node] : structureNodes) structure(name, node.where());
}

}  // namespace tessaroon
