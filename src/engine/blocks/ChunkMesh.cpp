#include "blocks/ChunkMesh.h"

#include <bit>
#include <functional>
#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint2_sized.hpp>

#include "base/Ranges.h"
#include "blocks/BlockShading.h"
#include "blocks/ChunkFaces.h"

namespace tessaroon {

namespace {

constexpr int lightWidth = 64;
constexpr float lightsPerBlock = 2;
constexpr float fineArea = 0.45F;

/// The first six are the sides. A chunk's quads lie in this order, by which the solid ones are
/// drawn as one run.
enum Group { Slopes = 6, Fine, Plants, Water };

struct Quad {
    BlockFace face;
    int group;
    float plane;
    glm::ivec2 patchSize{2};
    glm::ivec2 patchCorner{};
};

int sideOf(Vec3 normal) {
    const int axis = std::abs(normal.x) > 0.5F ? 0 : std::abs(normal.y) > 0.5F ? 1 : 2;
    return axis * 2 + (normal[axis] > 0 ? 0 : 1);
}

Quad quadOf(const BlockFace& face) {
    if (face.kind->shape == BlockShape::Plant) return {face, Plants, 0, {0, 0}};
    const Vec2 size{glm::distance(face.corners[0], face.corners[1]),
                    glm::distance(face.corners[0], face.corners[3])};
    const int group = face.kind->shape == BlockShape::Water             ? Water
                      : size.x * size.y < fineArea && !face.kind->glows ? Fine
                                                                        : sideOf(face.normal());
    return {face, group, glm::dot(face.normal(), face.corners[0]),
            glm::min(glm::ivec2(glm::ceil(size * lightsPerBlock)) + 1, lightWidth)};
}

/// Lays the patches out on shelves, the tallest first, and gives the height that they take.
int packPatches(std::vector<Quad>& quads) {
    ranges::stable_sort(quads, std::greater{}, [](const Quad& quad) { return quad.patchSize.y; });
    glm::ivec2 next{lightWidth, 0};
    int height = 0;
    for (Quad& quad : quads) {
        if (next.x + quad.patchSize.x > lightWidth) {
            next = {0, height};
            height += quad.patchSize.y;
        }
        quad.patchCorner = next;
        next.x += quad.patchSize.x;
    }
    return height;
}

/// The software renderer builds its programs anew for a texture whose sides are powers of two
/// and for one whose sides are not. Keeping all light pictures of one kind spares it that during
/// play. The rows added are never read.
int awayFromPowersOfTwo(int rows) {
    rows = std::max(rows, 1);
    while (std::has_single_bit(static_cast<unsigned>(rows))) ++rows;
    return rows;
}

BlockTexel texelOf(const BakedLight& light) {
    return toTexel({light.open, light.sun, light.lamp, light.tone});
}

void bake(ChunkMesh& mesh, const Quad& quad, const BlockShading& shading) {
    const auto& corners = quad.face.corners;
    for (int y = 0; y < quad.patchSize.y; ++y) {
        for (int x = 0; x < quad.patchSize.x; ++x) {
            const Vec2 share = Vec2(x, y) / Vec2(quad.patchSize - 1);
            const Vec3 point = corners[0] + (corners[1] - corners[0]) * share.x +
                               (corners[3] - corners[0]) * share.y;
            // A roof would only be shaded by its own attic.
            const BakedLight light =
                quad.group == Slopes ? BakedLight{} : shading.at(quad.face, point);
            mesh.light[(quad.patchCorner.y + y) * lightWidth + quad.patchCorner.x + x] =
                texelOf(light);
        }
    }
}

/// Where on a quad a point of its fitted picture lies, as shares of its sides from corner 0.
Vec2 shareOf(Vec2 inPicture) {
    return (Vec2{inPicture.x, 1 - inPicture.y} - 0.01F) / 0.98F;
}

/// The corners of the part of a quad that is drawn, as shares of its sides. Only a plant leaves out
/// what its picture never shows.
std::vector<Vec2> drawnShares(const Quad& quad) {
    const BlockKind& kind = *quad.face.kind;
    if (quad.group != Plants) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // From the top left, as an outline of the whole picture runs.
    if (!kind.fitted || kind.outline.empty()) return {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    std::vector<Vec2> shares;
    for (const Vec2 corner : kind.outline) {
        shares.push_back(glm::clamp(shareOf(corner), 0.0F, 1.0F));
    }
    return shares;
}

/// What the quad's two triangles make of the values at its corners, which it gives exactly.
template <class Value>
Value between(const std::array<Value, 4>& corners, Vec2 share) {
    const float x = share.x;
    const float y = share.y;
    if (x + y <= 1) return corners[0] * (1 - x - y) + corners[1] * x + corners[3] * y;
    return corners[2] * (x + y - 1) + corners[3] * (1 - x) + corners[1] * (1 - y);
}

/// Returns the number of vertices added.
std::size_t addVertices(ChunkMesh& mesh, const Quad& quad, const BlockShading& shading) {
    const BlockFace& face = quad.face;
    const BlockKind& kind = *face.kind;
    const Vec3 normal = face.normal();
    const Vec3 across = glm::normalize(face.corners[1] - face.corners[0]);
    const Vec3 up = glm::cross(across, normal);
    const int texture = std::abs(normal.y) > 0.1F ? kind.topTexture : kind.sideTexture;
    const glm::i8vec4 lit =
        Vec4{quad.group == Plants ? axes::up : normal, kind.glows ? 1 : 0} * 127.0F;
    std::array<Vec4, 4> plantLights{};
    if (quad.group == Plants) {
        for (std::size_t i = 0; i < plantLights.size(); ++i) {
            const BakedLight light = shading.at(face, face.corners[i]);
            plantLights[i] = {light.open, light.sun, light.lamp, light.tone};
        }
    }
    const std::vector<Vec2> shares = drawnShares(quad);
    for (const Vec2 share : shares) {
        const Vec3 corner = between(face.corners, share);
        // A fitted picture stops just short of its edges, where it would begin again.
        const Vec2 uv = kind.fitted ? Vec2{share.x, 1 - share.y} * 0.98F + 0.01F
                                    : Vec2{glm::dot(corner, across), -glm::dot(corner, up)};
        const Vec2 texel = Vec2(quad.patchCorner) + 0.5F + share * Vec2(quad.patchSize - 1);
        const glm::u16vec2 inPicture = texel / Vec2(mesh.lightSize) * 65535.0F + 0.5F;
        const BlockTexel plantLight =
            quad.group == Plants ? toTexel(between(plantLights, share)) : BlockTexel{};
        mesh.vertices.push_back({corner,
                                 {uv, texture},
                                 {inPicture.x, inPicture.y},
                                 plantLight,
                                 {lit.x, lit.y, lit.z, lit.w}});
        mesh.layout.bounds.add(corner);
    }
    return shares.size();
}

/// A quad, or the fan of a plant's outline.
void addIndices(ChunkMesh& mesh, std::size_t first, std::size_t corners, bool fan) {
    const auto add = [&](std::size_t corner) {
        mesh.indices.push_back(static_cast<std::uint32_t>(first + corner));
    };
    if (!fan) {
        for (const std::size_t corner : {0, 3, 1, 1, 3, 2}) add(corner);
        return;
    }
    for (std::size_t corner = 1; corner + 1 < corners; ++corner) {
        for (const std::size_t each : {std::size_t{0}, corner, corner + 1}) add(each);
    }
}

/// Where each quad's vertices begin, and how many it has.
using Placed = std::vector<std::pair<std::size_t, std::size_t>>;

/// Gives the runs of all but the plants, which come in `sorted` after the sides, the slopes and the
/// fine quads. An empty run lies where its group's quads would.
void addRuns(ChunkMesh& mesh, const std::vector<Quad>& sorted, const Placed& placed) {
    ChunkMesh::Layout& layout = mesh.layout;
    std::size_t quad = 0;
    for (int group = 0; group <= Water; ++group) {
        ChunkMesh::Run run{mesh.indices.size(), 0};
        for (; quad < sorted.size() && sorted[quad].group == group; ++quad) {
            if (group != Plants) addIndices(mesh, placed[quad].first, placed[quad].second, false);
        }
        run.count = mesh.indices.size() - run.first;
        if (group < Slopes) layout.sides[group] = run;
        if (group == Slopes) layout.slopes = run;
        if (group == Fine) layout.fine = run;
        if (group == Water) layout.water = run;
    }
}

/// Lists the plants once for each way of looking at them.
void orderPlants(ChunkMesh& mesh, const std::vector<Quad>& quads, const Placed& placed) {
    const std::array gazes{axes::right, -axes::right, axes::forward, -axes::forward};
    std::vector<std::size_t> plants;
    for (std::size_t quad = 0; quad < quads.size(); ++quad) {
        if (quads[quad].group == Plants) plants.push_back(quad);
    }
    for (std::size_t way = 0; way < gazes.size(); ++way) {
        std::vector<std::size_t> order = plants;
        ranges::sort(order, {}, [&](std::size_t quad) {
            return glm::dot(quads[quad].face.middle(), gazes[way]);
        });
        ChunkMesh::Run& run = mesh.layout.plants[way];
        run.first = mesh.indices.size();
        for (const std::size_t quad : order) {
            addIndices(mesh, placed[quad].first, placed[quad].second, true);
        }
        run.count = mesh.indices.size() - run.first;
    }
}

}  // namespace

ChunkMesh::Run ChunkMesh::Layout::plantsAlong(Vec3 gaze) const {
    if (std::abs(gaze.x) > std::abs(gaze.z)) return plants[gaze.x > 0 ? 0 : 1];
    return plants[gaze.z > 0 ? 2 : 3];
}

ChunkMesh::Run ChunkMesh::Layout::solid(bool withFine) const {
    const Run& last = withFine ? fine : slopes;
    return {sides[0].first, last.first + last.count - sides[0].first};
}

ChunkMesh meshChunk(const BlockGrid& grid, const ColumnArea& area, Vec3 toSun) {
    std::vector<Quad> quads;
    for (const BlockFace& face : visibleFaces(grid, area)) quads.push_back(quadOf(face));
    for (const BlockFace& slope : grid.slopes) {
        if (area.contains(Column::under(slope.middle()))) quads.push_back({slope, Slopes, 0});
    }
    ChunkMesh mesh;
    mesh.lightSize = {lightWidth, awayFromPowersOfTwo(packPatches(quads))};
    mesh.light.resize(static_cast<std::size_t>(mesh.lightSize.x) * mesh.lightSize.y);
    ranges::stable_sort(quads, {}, [](const Quad& quad) {
        return std::pair{quad.group, -quad.plane};
    });
    const BlockShading shading(grid, area, toSun);
    Placed placed;
    for (const Quad& quad : quads) {
        bake(mesh, quad, shading);
        const std::size_t first = mesh.vertices.size();
        placed.emplace_back(first, addVertices(mesh, quad, shading));
    }
    addRuns(mesh, quads, placed);
    orderPlants(mesh, quads, placed);
    return mesh;
}

}  // namespace tessaroon
