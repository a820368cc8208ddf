#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Node.h"

namespace tessaroon {

class Content;

/// One box of a model. Lengths are sixteenths of a block, in the model's space.
struct ModelBox {
    Vec3 center{0};
    Vec3 size{1};  ///< A box without thickness is a plate.
    Vec3 turn{0};
    Vec3 chamfer{0};    ///< How much is cut off the edges along each axis.
    int tubeAxis = -1;  ///< If set, only the edges that run along this axis are cut.
    int tipAxis = 1;    ///< The tip is the end that tapers, leans and fades.
    float tipSide = 1;
    Vec3 tipScale{1};
    Vec3 tipShift{0};
    Node color;
    Node tipColor;
    float glow = 0;

    /// Its twin across the plane x = 0.
    ModelBox mirrored() const;
};

/// How a part is moved, turned and scaled about its pivot. Its children follow.
struct PartPose {
    Vec3 offset{0};  ///< In sixteenths of a block.
    Vec3 turn{0};
    Vec3 scale{1};
};

/// Boxes that move as one.
struct ModelPart {
    std::string name;
    int parent = -1;  ///< Always an earlier part.
    Vec3 pivot{0};
    PartPose rest;
    std::vector<ModelBox> boxes;
};

/// A file of content/models, read together with its base. docs/models.md describes the format.
struct ModelFile {
    static constexpr int maxParts = 64;
    static constexpr float unit = 1.0F / 16;

    static ModelFile load(Content& content, std::string_view name, const Location& wantedAt = {});

    std::optional<int> partIndex(std::string_view name) const;

    /// For each part, from the file's coordinates to blocks. Without `poses`, the model at rest.
    std::vector<Mat4> partMatrices(const std::vector<PartPose>& poses = {}) const;

    float scale = 1;
    float shadow = 1;  ///< Size of the shadow, relative to the footprint.
    Node colors;       ///< The model's own colour names.
    Node animations;   ///< Kept as written, for the animator.
    Node states;       ///< Likewise.
    std::vector<ModelPart> parts;
};

/// The entries of both maps; where a key is in both, `changes` holds.
Node overlaid(const Node& map, const Node& changes);

}  // namespace tessaroon
