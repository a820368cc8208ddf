/*
 * Draws meshed models with one shader and their round shadows with another. A mesh is uploaded
 * when it is first drawn, and the matrices of its parts are sent along as rows on each draw. A
 * model whose tint is opaque draws its solid triangles in the solid pass and the rest in the clear
 * pass. One that fades is drawn wholly in the clear pass.
 */
#include "render/model/ModelPainter.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>

#include "render/Rehearsal.h"
#include "render/WorldShader.h"
#include "render/model/ModelLibrary.h"

namespace tessaroon {
namespace {

// The 192 rows are three for each of the 64 parts that ModelFile::maxParts allows, so the two have
// to change together. With the vector on the left of the product, each row gives one coordinate.
// The 0 in the fourth place of the normal keeps the part's offset out of it.
constexpr const char* modelShader = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
layout(location = 4) in float part;
uniform vec4 partRows[192];
uniform vec4 tint, flash;
uniform float extraGlow;
out vec4 shade;

void main() {
    int row = int(part) * 3;
    mat3x4 toWorld = mat3x4(partRows[row], partRows[row + 1], partRows[row + 2]);
    vec3 place = vec4(corner, 1.0) * toWorld;
    vec3 normal = normalize(vec4(cornerNormal, 0.0) * toWorld);
    // A fill light from the viewer keeps a face readable with the sun behind it.
    float fill = max(dot(normal, normalize(eye.xyz - place)), 0.0);
    vec3 light = lightAt(place, normal, 0.88) + skyLight.rgb * vec3(0.3, 0.27, 0.22) * fill;
    light = mix(min(light, 1.12), vec3(1.08), max(glow, extraGlow));
    shade = hazed(mix(color.rgb * tint.rgb * light, flash.rgb, flash.a), color.a * tint.a, place);
    gl_Position = project(place);
})";

// The third value of a corner is its darkness, which scales the opacity; the blot itself lies flat
// at y = 0 before `placement`.
constexpr const char* shadowShader = R"(
layout(location = 0) in vec3 cornerAndDepth;
uniform mat4 placement;
uniform float opacity;
out vec4 shade;

void main() {
    vec3 place = (placement * vec4(cornerAndDepth.x, 0.0, cornerAndDepth.y, 1.0)).xyz;
    shade = hazed(vec3(0.06, 0.08, 0.2), 0.34 * opacity * cornerAndDepth.z, place);
    gl_Position = project(place);
})";

/// An even middle and a rim that fades out. Each corner is (x, z, darkness).
std::vector<Vec3> blotTriangles() {
    constexpr int sides = 12;
    // Up to this radius the darkness is 1, and from there it falls to 0 at radius 1.
    constexpr float middle = 0.62F;
    const auto rim = [](int side) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / sides;
        return Vec2(std::sin(angle), std::cos(angle));
    };
    std::vector<Vec3> corners;
    for (int side = 0; side < sides; ++side) {
        const Vec3 inner(rim(side) * middle, 1);
        const Vec3 nextInner(rim(side + 1) * middle, 1);
        const Vec3 nextOuter(rim(side + 1), 0);
        // Three triangles for each side: one of the middle and two that make up the rim. Twelve
        // sides give 108 corners.
        corners.insert(corners.end(), {Vec3(0, 0, 1), inner, nextInner, inner, Vec3(rim(side), 0),
                                       nextOuter, inner, nextOuter, nextInner});
    }
    return corners;
}

gl::Mesh upload(const ModelMesh& source) {
    using Vertex = ModelMesh::Vertex;
    // The attributes follow the order of the locations 0 to 4 in modelShader.
    gl::Mesh mesh(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, place)},
                                   {3, GL_FLOAT, offsetof(Vertex, normal)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true},
                                   {1, GL_FLOAT, offsetof(Vertex, glow)},
                                   {1, GL_FLOAT, offsetof(Vertex, part)}});
    mesh.setVertices(source.vertices);
    mesh.setIndices(source.indices);
    return mesh;
}

const Vec3 standInMiddle = axes::forward * (RehearsalStage::ahead / 2);

/// A triangle ahead of a rehearsal's eye, opaque or else to be seen through.
ModelMesh standIn(bool opaque) {
    ModelMesh mesh;
    for (const Vec3 corner : {Vec3(-1, -1, 0), Vec3(0, 1, 0), Vec3(1, -1, 0)}) {
        mesh.vertices.push_back({standInMiddle + corner, -axes::forward, glm::u8vec4(255), 0, 0});
    }
    mesh.indices = {0, 1, 2};
    // With 0, all three indices count as clear, although the corners are opaque white.
    mesh.solidIndices = opaque ? mesh.indices.size() : 0;
    return mesh;
}

std::vector<Vec4> rowsOf(const std::vector<Mat4>& matrices) {
    std::vector<Vec4> rows;
    for (const Mat4& matrix : matrices) {
        // glm stores columns, so the transposed matrix yields rows. The fourth row of a matrix
        // that only moves, turns and scales is 0, 0, 0, 1 and needn't be sent.
        const Mat4 turned = glm::transpose(matrix);
        rows.insert(rows.end(), {turned[0], turned[1], turned[2]});
    }
    return rows;
}

}  // namespace

ModelPainter::ModelPainter()
    : program(worldProgram(modelShader)),
      shadowProgram(worldProgram(shadowShader)),
      blot(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {
    blot.setVertices(blotTriangles());
}

void ModelPainter::draw(MeshedModel& model, const std::vector<Mat4>& parts, const Finish& finish,
                        Pass pass) {
    const bool fading = finish.tint.a < 1;
    const std::size_t solid = model.mesh.solidIndices;
    const std::size_t clear = model.mesh.indices.size() - solid;
    // Nothing of a model belongs to the surface pass. The solid pass skips fading models, and the
    // clear pass skips those that neither fade nor have clear triangles.
    if (pass == Pass::Surface || (pass == Pass::Solid ? fading : !fading && clear == 0)) return;

    // This needs a current GL context, which meshing a model doesn't.
    if (!model.uploaded) model.uploaded = upload(model.mesh);
    program.use();
    program.set("partRows", rowsOf(parts));
    program.set("tint", finish.tint.channels());
    program.set("flash", finish.flash.channels());
    program.set("extraGlow", finish.glow);
    if (fading) {
        // Its depth goes first, so that only its outside shows.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        model.uploaded->draw(0, solid);
        // Only the clear pass gets here with a fading model, so depth writing is left off for the
        // triangles that follow.
        glDepthMask(GL_FALSE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    if (fading || pass == Pass::Solid) model.uploaded->draw(0, solid);
    // These come after the solid triangles of a fading model, so that they blend over them.
    if (pass == Pass::Clear) model.uploaded->draw(solid, clear);
}

void ModelPainter::drawShadow(const Mat4& placement, float opacity) {
    shadowProgram.use();
    shadowProgram.set("placement", placement);
    shadowProgram.set("opacity", opacity);
    blot.draw();
}

void ModelPainter::rehearse(const RehearsalStage& /*stage*/, Pass pass) {
    ModelPainter painter;
    beginPass(pass);
    if (pass == Pass::Surface) {
        return painter.drawShadow(glm::translate(Mat4(1), standInMiddle - axes::up), 1);
    }
    MeshedModel opaque{standIn(true)};
    if (pass == Pass::Solid) return painter.draw(opaque, {Mat4(1)}, {}, pass);
    MeshedModel clear{standIn(false)};
    painter.draw(clear, {Mat4(1)}, {}, pass);
    // The half opaque tint makes this one take the fading path, with its extra draw for depth.
    painter.draw(opaque, {Mat4(1)}, {.tint = colors::white.withAlpha(0.5F)}, pass);
}

}  // namespace tessaroon
