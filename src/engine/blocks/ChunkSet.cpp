/*
 * Cuts a block grid into chunks and, for each view, decides which to mesh, upload, keep and draw.
 * drawSolid comes first in a frame: through findVisible it fills `visible`, and drawWater then
 * reuses that list as it stands. Meshing reads just the grid and a chunk's area, so it can run on
 * other threads, while uploads happen on the thread that draws. A chunk enters `visible` only once
 * it is uploaded, which is why the drawing methods can follow `uploaded` without a test.
 */
#include "blocks/ChunkSet.h"

#include <glm/matrix.hpp>

#include "base/Parallel.h"
#include "base/Ranges.h"
#include "blocks/BlockShaders.h"
#include "render/Lighting.h"
#include "render/Pass.h"
#include "render/Rehearsal.h"
#include "render/View.h"

namespace tessaroon {

namespace {

constexpr int chunkSize = 16;
/// How far a roof or a detail is taken to reach out of its chunk before that is meshed.
constexpr float overhang = 12;
// Chunks at this distance or more are drawn without their fine quads.
constexpr float fineRange = 36;
/// Plants this near hide more ground than the ground hides of them, and so are drawn first.
constexpr float nearPlants = 5;
/// How far beyond the view's range chunks are meshed, and how far they are kept.
constexpr float preparedBeyond = 4;
// Much larger than preparedBeyond, so that a viewer who steps to and fro does not have the same
// chunk dropped and meshed again. With a range of 60, a chunk is sent for below 64 and dropped
// above 88.
constexpr float keptBeyond = 28;

}  // namespace

// The attributes must match the types and offsets of ChunkMesh::Vertex. The integer ones hold
// scaled shares: 65535 stands for 1 in the light picture, and 127 for 1 in a normal.
ChunkSet::Uploaded::Uploaded(ChunkMesh source)
    : mesh(sizeof(ChunkMesh::Vertex),
           {{3, GL_FLOAT, offsetof(ChunkMesh::Vertex, position)},
            {3, GL_FLOAT, offsetof(ChunkMesh::Vertex, texture)},
            {2, GL_UNSIGNED_SHORT, offsetof(ChunkMesh::Vertex, light), true},
            {4, GL_UNSIGNED_BYTE, offsetof(ChunkMesh::Vertex, plantLight), true},
            {4, GL_BYTE, offsetof(ChunkMesh::Vertex, normal), true}}),
      light(source.lightSize, source.light.data()),
      layout(source.layout) {
    mesh.setVertices(source.vertices);
    mesh.setIndices(source.indices);
}

// Runs count in indices of this chunk's own mesh, and their quads look up this chunk's light
// picture, so the two are bound and drawn together.
void ChunkSet::Uploaded::draw(ChunkMesh::Run run) const {
    if (run.count == 0) return;
    light.bind(1);
    mesh.draw(run.first, run.count);
}

// The chunks are listed once, here. Later code keeps pointers into `chunks`, so the vector must
// not grow afterwards. Chunks at the high edges are cut to the grid: for x from -5 up to 30 they
// start at -5, 11 and 27, and the last is 3 wide.
ChunkSet::ChunkSet(const BlockGrid& blocks) : grid(blocks) {
    const ColumnArea& all = grid.area();
    for (int z = all.low.z; z < all.high.z; z += chunkSize) {
        for (int x = all.low.x; x < all.high.x; x += chunkSize) {
            const ColumnArea area{{x, z}, {x + chunkSize, z + chunkSize}};
            chunks.push_back(
                {area.within(all), boxOver(area, grid.levels()).grown({overhang, 0, overhang})});
        }
    }
    // The mean colour of all lamps. Without lamps the loop never divides, and the colour stays
    // zero.
    for (const BlockBox& lamp : grid.lamps) {
        lampColor += Vec3(lamp.kind->color.channels()) / static_cast<float>(grid.lamps.size());
    }
}

// Each task writes its own slot of a vector sized beforehand, so the tasks need no lock.
ChunkSet::Meshed ChunkSet::mesh(const std::vector<Chunk*>& wanted) const {
    Meshed meshed(wanted.size());
    inParallel(wanted.size(), [&](std::size_t i) {
        meshed[i] = {wanted[i], meshChunk(grid, wanted[i]->area, Lighting{}.toSun)};
    });
    return meshed;
}

void ChunkSet::upload(Meshed meshed) {
    for (auto& [chunk, source] : meshed) {
        // A chunk sent for in the background may have come into view and been meshed at once in
        // the meantime. The late result is then dropped.
        if (chunk->uploaded) continue;
        chunk->bounds = source.layout.bounds;
        chunk->uploaded.emplace(std::move(source));
    }
}

std::vector<ChunkSet::Chunk*> ChunkSet::lookAround(const View& view, const Mat4& toWorld) {
    std::vector<Chunk*> missing;
    Chunk* next = nullptr;
    visible.clear();
    for (Chunk& chunk : chunks) {
        if (chunk.bounds.empty()) continue;
        const Bounds inWorld = chunk.bounds.transformed(toWorld);
        chunk.distance = inWorld.distanceTo(view.eye);
        // Dropping comes before the tests below, so that they see whether the chunk still has its
        // mesh.
        if (chunk.distance > view.lens.range + keptBeyond) chunk.uploaded.reset();
        if (view.sees(inWorld)) {
            (chunk.uploaded ? visible : missing).push_back(&chunk);
        } else if (!chunk.uploaded && chunk.distance < view.lens.range + preparedBeyond) {
            if (!next || chunk.distance < next->distance) next = &chunk;
        }
    }
    // `coming` stays valid until its result is fetched, so one job at most is under way, and it
    // takes the nearest unseen chunk.
    if (next && !coming.valid()) {
        coming = std::async(laterWork(), &ChunkSet::mesh, this, std::vector{next});
    }
    return missing;
}

void ChunkSet::findVisible(const View& view, const Mat4& toWorld) {
    // Fetched only when ready, so that a frame does not wait for a background job.
    if (coming.valid() && isReady(coming)) {
        upload(coming.get());
    }
    if (const std::vector<Chunk*> missing = lookAround(view, toWorld); !missing.empty()) {
        upload(mesh(missing));
        // The second look lists what was just uploaded, now by its true bounds. A chunk whose
        // guessed box was in view may turn out not to be.
        lookAround(view, toWorld);
    }
    ranges::stable_sort(visible, {}, &Chunk::distance);
}

void ChunkSet::use(const gl::Program& program, const Mat4& toWorld) const {
    program.use();
    program.set("toWorld", toWorld);
    program.set("lampColor", lampColor);
}

// `from` is included and `to` is not, so a chunk at exactly nearPlants is drawn by the second of
// drawSolid's two calls and not twice. Culling is off because plants are seen from both sides.
void ChunkSet::drawPlants(Vec3 gaze, float from, float to) const {
    glDisable(GL_CULL_FACE);
    for (const Chunk* chunk : visible) {
        if (chunk->distance < from || chunk->distance >= to) continue;
        chunk->uploaded->draw(chunk->uploaded->layout.plantsAlong(gaze));
    }
    glEnable(GL_CULL_FACE);
}

void ChunkSet::drawSolid(const View& view, const Mat4& toWorld, const BlockShaders& shaders) {
    // Plants are ordered along the grid's own axes, so the gaze is turned back into its space. The
    // fourth component of 0 keeps the grid's position out of it.
    const Vec3 gaze = glm::inverse(toWorld) * Vec4{view.rotation * axes::forward, 0};
    findVisible(view, toWorld);
    use(shaders.plants, toWorld);
    drawPlants(gaze, 0, nearPlants);
    use(shaders.solid, toWorld);
    for (const Chunk* chunk : visible) {
        const Uploaded& part = *chunk->uploaded;
        part.draw(part.layout.solid(chunk->distance < fineRange));
    }
    use(shaders.plants, toWorld);
    drawPlants(gaze, nearPlants, plantRange);
    glActiveTexture(GL_TEXTURE0);
}

void ChunkSet::drawWater(const Mat4& toWorld, const BlockShaders& shaders) {
    use(shaders.water, toWorld);
    for (const Chunk* chunk : visible) chunk->uploaded->draw(chunk->uploaded->layout.water);
    glActiveTexture(GL_TEXTURE0);
}

// Draws a tiny grid of one ground, one plant and one water column with the chosen program. It
// calls findVisible itself, since drawSolid would use both the plants and the solid program.
void rehearseBlocks(const RehearsalStage& stage, const gl::Program BlockShaders::*program) {
    const BlockKind ground;
    const BlockKind plant{.shape = BlockShape::Plant, .solid = false};
    const BlockKind water{.shape = BlockShape::Water, .solid = false};
    const LevelRange levels{-4, -2};
    BlockGrid grid({{-1, 2}, {2, 3}}, levels);
    for (const auto& [column, kind] :
         {std::pair{Column{-1, 2}, &ground}, {Column{0, 2}, &plant}, {Column{1, 2}, &water}}) {
        grid.fill(column, levels, kind);
    }
    BlockShaders shaders(program);
    shaders.bind(std::vector<BlockTexture>(1));
    ChunkSet set(grid);
    set.findVisible(stage.view, Mat4(1));
    if (program == &BlockShaders::water) {
        beginPass(Pass::Surface);
        return set.drawWater(Mat4(1), shaders);
    }
    set.use(shaders.*program, Mat4(1));
    if (program == &BlockShaders::plants) return set.drawPlants(axes::forward, 0, plantRange);
    for (const ChunkSet::Chunk* chunk : set.visible) {
        for (const ChunkMesh::Run side : chunk->uploaded->layout.sides) chunk->uploaded->draw(side);
    }
}

}  // namespace tessaroon
