#include <gmock/gmock.h>

#include "Engine.h"
#include "render/Gl.h"
#include "support/WithWindow.h"

namespace tessaroon {
namespace {

class RehearsalTest : protected WithWindow<32, 32>, public testing::Test {};

// A stand-in that draws nothing, or draws in a way that GL refuses, has the driver compile nothing.
TEST_F(RehearsalTest, EachDrawsItsStandInWithoutAFault) {
    Engine::Rehearsals rehearsals = Engine::rehearsals();
    auto all = std::move(rehearsals.early);
    all.insert(all.end(), rehearsals.late.begin(), rehearsals.late.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        gl::Mesh::takeTriangleCount();
        all[i]();
        EXPECT_GT(gl::Mesh::takeTriangleCount(), 0U) << "rehearsal " << i;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "rehearsal " << i;
    }
}

}  // namespace
}  // namespace tessaroon
