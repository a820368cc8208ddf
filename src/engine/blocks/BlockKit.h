#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Node.h"
#include "blocks/BlockKind.h"
#include "blocks/Structure.h"

namespace tessaroon {

/// What maps are made from: the blocks, structures and legends of all files in content/blocks.
/// Each is read when first asked for, and lives as long as the kit.
class BlockKit {
public:
    explicit BlockKit(Content& source);

    /// By "plank", or "plank:sky" for another colour. "air" gives null.
    const BlockKind* block(const std::string& name, const Location& wantedAt);
    const BlockKind* block(const Node& name) { return block(name.text(), name.where()); }

    bool hasStructure(const std::string& name) const { return structureNodes.contains(name); }
    const Structure& structure(const std::string& name, const Location& wantedAt);

    const Node& legend(const Node& name) const;

    /// Of the blocks asked for so far; a BlockKind refers to them by index.
    const std::vector<BlockTexture>& textures() const { return painted; }

    /// Reads every block and structure, so that a fault shows even in one that no map uses.
    void readAll();

private:
    using Nodes = std::map<std::string, Node>;

    BlockKind readBlock(const Node& node, const Node& color);
    int paint(const Node& recipe, Color color);

    Content& content;
    Nodes blockNodes;
    Nodes structureNodes;
    Nodes legendNodes;
    std::map<std::string, BlockKind> blocks;
    std::map<std::string, Structure> structures;
    std::set<std::string> beingRead;
    std::vector<BlockTexture> painted;
};

}  // namespace tessaroon
