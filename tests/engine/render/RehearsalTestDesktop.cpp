#include <gmock/gmock.h>

#include <array>

#include "Engine.h"
#include "render/Gl.h"
#include "support/WithWindow.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;

class RehearsalTest : protected WithWindow<32, 32>, public testing::Test {};

// A stand-in that draws nothing, or draws in a way that GL refuses, has the driver compile nothing.
TEST_F(RehearsalTest, EachDrawsItsStandInWithoutAFault) {
    Engine::Rehearsals rehearsals = Engine::rehearsals();
    auto all = std::move(rehearsals.late);
    for (const auto& group : rehearsals.early) all.insert(all.end(), group.begin(), group.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        gl::Mesh::takeTriangleCount();
        all[i]();
        EXPECT_GT(gl::Mesh::takeTriangleCount(), 0U) << "rehearsal " << i;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "rehearsal " << i;
    }
}

// A rehearsal tells the game what it draws with by the programs' keys, and the game's draws await
// what the rehearsals draw by those keys too.
TEST_F(RehearsalTest, AGateIsAskedForTheProgramOfEachDrawAndMayHoldItBack) {
    constexpr std::string_view vertex =
        "layout(location = 0) in vec2 place; void main() { gl_Position = vec4(place, 0.0, 1.0); }";
    constexpr std::string_view white = "out vec4 pixel; void main() { pixel = vec4(1.0); }";
    const gl::Program first(vertex, white);
    const gl::Program again(vertex, white);
    const gl::Program grey(vertex, "out vec4 pixel; void main() { pixel = vec4(0.5); }");
    EXPECT_EQ(first.key(), again.key());
    EXPECT_NE(first.key(), grey.key());

    gl::Mesh triangle(sizeof(Vec2), {{2, GL_FLOAT, 0}});
    triangle.setVertices(std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1)});
    std::vector<std::size_t> asked;
    gl::Mesh::setGate([&](std::size_t program) {
        asked.push_back(program);
        return program == first.key();
    });
    gl::Mesh::takeTriangleCount();
    for (const gl::Program* program : {&grey, &again}) {
        program->use();
        triangle.draw();
    }
    gl::Mesh::setGate({});
    grey.use();
    triangle.draw();
    EXPECT_THAT(asked, ElementsAre(grey.key(), first.key()));
    EXPECT_EQ(gl::Mesh::takeTriangleCount(), 2U);
}

}  // namespace
}  // namespace tessaroon
