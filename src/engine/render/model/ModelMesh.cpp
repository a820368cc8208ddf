/*
 * Turns the boxes of a model into one list of vertices and triangles. piecesOf resolves the
 * colours and gives each visible box a surface, swollen where it would coincide with an earlier
 * one. addPiece then shades the corners and leaves out hidden faces. Opaque pieces go first, so
 * that one index separates the solid triangles from those that can be seen through.
 */
#include "render/model/ModelMesh.h"

#include <algorithm>
#include <glm/vector_relational.hpp>

#include "base/Ranges.h"
#include "render/Bitmap.h"
#include "render/model/BoxSurface.h"

namespace tessaroon {
namespace {

/// By how much a box outgrows an earlier one whose surface it shares.
constexpr float layerThickness = 0.03F;
constexpr float tolerance = 0.01F;

/// Models are a little darker and cooler at their feet, and so is each box at its bottom.
const Vec3 footShade{0.88F, 0.86F, 0.93F};
const Vec3 boxBottomShade{0.93F, 0.91F, 0.94F};

// A box ready for meshing. `box` points into the ModelFile, which has to outlive the piece.
// `written` holds the bounds before swelling, for comparing and shading.
struct Piece {
    const ModelBox* box;
    int part;
    Color color;
    Color tipColor;
    Bounds written;
    int layer;
    BoxSurface surface;

    bool opaque() const { return color.a == 1 && tipColor.a == 1; }
};

// The boxes have to overlap on all three axes and have a side at the same height on at least one.
// Boxes that merely touch overlap by 0 and don't count.
bool shareSurface(const Bounds& a, const Bounds& b) {
    const Vec3 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    const Vec3 gap = glm::min(glm::abs(a.min - b.min), glm::abs(a.max - b.max));
    return glm::all(glm::greaterThan(overlap, Vec3(tolerance))) &&
           glm::any(glm::lessThan(gap, Vec3(tolerance)));
}

std::vector<Piece> piecesOf(const ModelFile& model,
                            const std::function<Color(const Node&)>& colorOf) {
    std::vector<Piece> pieces;
    for (int part = 0; part < std::ssize(model.parts); ++part) {
        for (const ModelBox& box : model.parts[part].boxes) {
            const Color color = colorOf(box.color);
            const Color tipColor = box.tipColor ? colorOf(box.tipColor) : color;
            if (color.a == 0 && tipColor.a == 0) continue;
            const Bounds written = BoxSurface(box).bounds;
            int layer = 0;
            for (const Piece& earlier : pieces) {
                if (!shareSurface(earlier.written, written)) continue;
                // The same colour can stay on the earlier box's layer, as it doesn't matter which
                // of the two shows. Another colour goes one layer up: over a box on layer 1 it
                // gets layer 2 and swells by 0.06.
                layer = std::max(layer, earlier.layer + (earlier.color == color ? 0 : 1));
            }
            pieces.push_back({&box, part, color, tipColor, written, layer,
                              BoxSurface(box, layerThickness * static_cast<float>(layer))});
        }
    }
    return pieces;
}

// A single other box has to contain all corners of the face. Only boxes of the same part count,
// since parts move against each other and could uncover the face.
bool buried(const Piece& piece, const BoxSurface::Face& face, const std::vector<Piece>& pieces) {
    return ranges::any_of(pieces, [&](const Piece& other) {
        if (&other == &piece || other.part != piece.part || !other.opaque()) return false;
        return ranges::all_of(face, [&](int index) {
            const BoxSurface::Corner& corner = piece.surface.corners[index];
            const Vec3 inwards = glm::normalize(piece.box->center - corner.place);
            // The point is pushed out along the normal, so a face flush with the other box's
            // outside stays visible. The smaller step towards the centre brings in corners that
            // lie right on the other box's edge.
            return other.surface.contains(corner.place +
                                          (corner.normal + inwards / 2.0F) * tolerance);
        });
    });
}

float heightWithin(const Bounds& bounds, Vec3 place) {
    // The lower limit keeps a flat plate from dividing by zero.
    return (place.y - bounds.min.y) / std::max(bounds.size().y, tolerance);
}

ModelMesh::Vertex vertexOf(const Piece& piece, const BoxSurface::Corner& corner,
                           const Bounds& whole) {
    // Doubling the height makes the foot shade end halfway up the model.
    const Vec3 shade = blend(footShade, Vec3(1), 2 * heightWithin(whole, corner.place)) *
                       blend(boxBottomShade, Vec3(1), heightWithin(piece.written, corner.place));
    const Vec4 color = blend(piece.color, piece.tipColor, corner.towardsTip).channels() *
                       Vec4(blend(shade, Vec3(1), piece.box->glow), 1);
    return {corner.place, corner.normal, packed(Color::from(color)), piece.box->glow,
            static_cast<float>(piece.part)};
}

void addPiece(ModelMesh& mesh, const Piece& piece, const std::vector<Piece>& pieces,
              const Bounds& whole) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const BoxSurface::Corner& corner : piece.surface.corners) {
        mesh.vertices.push_back(vertexOf(piece, corner, whole));
        mesh.partBounds[piece.part].add(corner.place);
    }
    for (const BoxSurface::Face& face : piece.surface.faces) {
        // Only the triangles are left out. The corners stay, so the indices of the other faces
        // still fit and partBounds covers the whole box.
        if (buried(piece, face, pieces)) continue;
        // A fan around the first corner: the face 0, 1, 2, 3 becomes 0, 1, 2 and 0, 2, 3.
        for (std::size_t i = 2; i < face.size(); ++i) {
            for (const int corner : {face[0], face[i - 1], face[i]}) {
                mesh.indices.push_back(first + corner);
            }
        }
    }
}

}  // namespace

ModelMesh meshModel(const ModelFile& model, const std::function<Color(const Node&)>& colorOf) {
    const std::vector<Piece> pieces = piecesOf(model, colorOf);
    Bounds whole = Bounds::none();
    for (const Piece& piece : pieces) {
        whole.add(piece.written.min);
        whole.add(piece.written.max);
    }

    ModelMesh mesh{.partBounds = std::vector(model.parts.size(), Bounds::none())};
    for (const bool opaque : {true, false}) {
        // Set on both rounds; the value that stays is the count after the opaque pieces.
        mesh.solidIndices = mesh.indices.size();
        for (const Piece& piece : pieces) {
            if (piece.opaque() == opaque) addPiece(mesh, piece, pieces, whole);
        }
    }
    const std::vector<Mat4> matrices = model.partMatrices();
    for (const ModelMesh::Vertex& vertex : mesh.vertices) {
        mesh.restBounds.add(matrices[static_cast<int>(vertex.part)] * Vec4(vertex.place, 1));
    }
    return mesh;
}

}  // namespace tessaroon
