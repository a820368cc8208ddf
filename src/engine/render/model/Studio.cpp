/*
 * Takes a picture of a model at rest on a clear background. `subject` measures the model along the
 * camera's axes, viewOf places the camera so that those bounds fill the picture, and `shoot` draws
 * both passes into a framebuffer of its own. The result is drawn enlarged and then shrunk, which
 * smooths its edges.
 */
#include "render/model/Studio.h"

#include <glm/gtc/quaternion.hpp>

#include "render/Lighting.h"
#include "render/View.h"
#include "render/model/ModelLibrary.h"
#include "render/model/ModelPainter.h"
#include "scene/Context.h"

namespace tessaroon {
namespace {

// A picture of size 64 is drawn at 192 by 192.
constexpr int oversampling = 3;
/// The camera's distance in widths of the picture: so far that perspective hardly shows.
constexpr float standOff = 12;
constexpr float margin = 1.08F;

// Parents have lower indices than their children, so the climb ends at the ancestor or passes
// below it. With -1 as the ancestor, every part counts.
bool hangsFrom(const ModelFile& model, int part, int ancestor) {
    while (part > ancestor) part = model.parts[part].parent;
    return part == ancestor;
}

/// What has to be in the picture, along the camera's axes.
Bounds subject(const ModelFile& model, const ModelMesh& mesh, Quat camera, bool headOnly) {
    const std::vector<Mat4> matrices = model.partMatrices();
    const int head = headOnly ? model.partIndex("head").value_or(-1) : -1;
    const Quat toCamera = glm::inverse(camera);
    Bounds bounds = Bounds::none();
    for (const ModelMesh::Vertex& vertex : mesh.vertices) {
        const int part = static_cast<int>(vertex.part);
        if (!hangsFrom(model, part, head)) continue;
        bounds.add(toCamera * Vec3(matrices[part] * Vec4(vertex.place, 1)));
    }
    if (head < 0) return bounds;
    // A head without any vertices of its own or below it falls back to the whole model.
    if (bounds.empty()) return subject(model, mesh, camera, false);
    constexpr float shoulders = 0.28F;
    // Lowering the bottom by 28% of the height lets in some of what is below the head.
    bounds.min.y -= bounds.size().y * shoulders;
    return bounds;
}

View viewOf(const Bounds& subject, Quat camera) {
    const float width = std::max(subject.size().x, subject.size().y) * margin;
    // A subject 10 wide with the margin and 6 deep is seen from 126 away.
    const float distance = width * standOff + subject.size().z;
    // The bounds are measured along the camera's axes, so the position is turned back into the
    // world.
    return {camera * (subject.center() - axes::forward * distance),
            camera,
            {.fieldOfView = glm::degrees(2 * std::atan(width / 2 / distance)),
             .nearest = distance / 4,
             .range = distance}};
}

}  // namespace

const Studio::Shot Studio::icon;
const Studio::Shot Studio::face{.yaw = 18, .pitch = 5, .headOnly = true};

Bitmap Studio::shoot(const std::string& model, const Shot& shot, int size) {
    auto& models = context.service<ModelLibrary>();
    const ModelFile& file = models.file(model);
    MeshedModel& meshed = models.meshed(model);
    const Quat camera = fromEuler({shot.pitch, 180 - shot.yaw, 0});
    const Vec3 overTheShoulder = glm::normalize(Vec3(-0.55F, 0.7F, -0.5F));

    const Interlude interlude;
    const gl::Framebuffer target(glm::ivec2(size * oversampling));
    const gl::DrawingInto drawing(target);
    // The sun's direction is given along the camera's axes, so the light falls from the same side
    // of the picture at any yaw.
    uniforms.use(viewOf(subject(file, meshed.mesh, camera, shot.headOnly), camera),
                 {.toSun = Vec4(camera * overTheShoulder, 0)});
    beginPicture(colors::clear);
    for (const Pass pass : {Pass::Solid, Pass::Clear}) {
        beginPass(pass);
        context.service<ModelPainter>().draw(meshed, file.partMatrices(), {}, pass);
    }
    endPicture();
    return Bitmap::ofDrawn(target.texture().size()).shrunk(oversampling);
}

}  // namespace tessaroon
