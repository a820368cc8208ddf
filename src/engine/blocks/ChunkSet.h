#pragma once

#include <optional>
#include <vector>

#include "blocks/ChunkMesh.h"
#include "render/Gl.h"

namespace tessaroon {

class BlockShaders;
class View;

/// A grid as the GPU holds it, in square chunks. Each is meshed when it first comes into view, and
/// dropped again when it has long been out of it.
class ChunkSet {
public:
    explicit ChunkSet(const BlockGrid& blocks);

    void drawSolid(const View& view, const Mat4& toWorld, const BlockShaders& shaders);
    /// Of the chunks that the last drawSolid saw.
    void drawWater(const Mat4& toWorld, const BlockShaders& shaders);

private:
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

    void findVisible(const View& view, const Mat4& toWorld);
    void use(const gl::Program& program, const Mat4& toWorld) const;

    const BlockGrid& grid;
    Vec3 lampColor{};
    std::vector<Chunk> chunks;
    std::vector<const Chunk*> visible;  ///< From near to far.
};

}  // namespace tessaroon
