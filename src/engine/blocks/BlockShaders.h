#pragma once

#include <optional>
#include <vector>

#include "blocks/BlockKind.h"
#include "render/Gl.h"

namespace tessaroon {

class RehearsalStage;

/// Plants shrink into the ground as they come this far from the eye.
inline constexpr float plantRange = 34;

/// The programs and textures that all block maps are drawn with. It needs a GL context.
class BlockShaders {
public:
    /// Given `only`, builds that program alone, as a rehearsal of it needs, and in place of the
    /// other two programs that draw nothing.
    explicit BlockShaders(const gl::Program BlockShaders::*only = nullptr);

    /// Binds the textures to unit 0, after uploading them if there are new ones.
    void bind(const std::vector<BlockTexture>& textures);

    /// Each takes `toWorld` and `lampColor`, and the chunk's light picture on unit 1.
    const gl::Program solid;
    const gl::Program plants;
    const gl::Program water;

private:
    std::optional<gl::TextureArray> uploaded;
};

/// Blocks drawn with one of the programs, in the pass in which that one draws them.
void rehearseBlocks(const RehearsalStage& stage, const gl::Program BlockShaders::*program);

}  // namespace tessaroon
