#pragma once

#include <future>
#include <optional>
#include <vector>

#include "blocks/ChunkMesh.h"
#include "render/Gl.h"

namespace tessaroon {

class BlockShaders;
class RehearsalStage;
class View;

/// A grid as the GPU holds it, in square chunks. Those around the viewer are meshed before they
/// come into view, on another thread where there is one, or else one in a frame; any that is seen
/// earlier is meshed at once.
class ChunkSet {
public:
    explicit ChunkSet(const BlockGrid& blocks);

    void drawSolid(const View& view, const Mat4& toWorld, const BlockShaders& shaders);
    /// Of the chunks that the last drawSolid saw.
    void drawWater(const Mat4& toWorld, const BlockShaders& shaders);

private:
    friend void rehearseBlocks(const RehearsalStage& stage,
                               const gl::Program BlockShaders::*program);

    struct Uploaded {
        explicit Uploaded(ChunkMesh source);
        void draw(ChunkMesh::Run run) const;

        gl::Mesh mesh;
        gl::Texture light;
        ChunkMesh::Layout layout;
    };

    struct Chunk {
        ColumnArea area;
        Bounds bounds;  ///< A generous guess, until it has been meshed.
        std::optional<Uploaded> uploaded{};
        float distance = 0;
    };

    using Meshed = std::vector<std::pair<Chunk*, ChunkMesh>>;

    /// Safe on any thread.
    Meshed mesh(const std::vector<Chunk*>& wanted) const;
    static void upload(Meshed meshed);
    /// Lists the visible chunks, drops far ones and sends for a near one. Returns those that are in
    /// view but have no mesh.
    std::vector<Chunk*> lookAround(const View& view, const Mat4& toWorld);
    void findVisible(const View& view, const Mat4& toWorld);
    /// Those of the visible chunks between two distances.
    void drawPlants(Vec3 gaze, float from, float to) const;
    void use(const gl::Program& program, const Mat4& toWorld) const;

    const BlockGrid& grid;
    Vec3 lampColor{};
    std::vector<Chunk> chunks;
    std::vector<Chunk*> visible;  ///< From near to far.
    std::future<Meshed> coming;   ///< Last, so that its thread ends before the rest does.
};

}  // namespace tessaroon
