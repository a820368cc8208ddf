/*
 * Shows a model by way of two things kept from the ModelLibrary, the file and the mesh, which are
 * looked up on first use and forgotten by setModel. mayBeSeen comes cheapest, bounds then places
 * the parts in the world, and draw uses the places and the box that bounds left behind. So bounds
 * has to run before draw whenever the model or its poses have changed.
 */
#include "render/Model.h"

#include <glm/ext/matrix_transform.hpp>

#include "render/Materials.h"
#include "render/model/ModelLibrary.h"
#include "render/model/ModelPainter.h"
#include "scene/Faults.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

/// A model is left out when it is both this far away and this small for the picture's height.
constexpr float alwaysDrawnWithin = 30;
constexpr float smallestShare = 0.028F;

// With a field of view of 60 degrees, the picture is about 105 high at a distance of 100, so a
// model whose box has a diagonal below 2.9 is left out there.
bool tooSmallToSee(const Bounds& bounds, const View& view) {
    const float distance = bounds.distanceTo(view.eye);
    const float pictureHeight = distance * glm::radians(view.lens.fieldOfView);
    return distance > alwaysDrawnWithin &&
           glm::length(bounds.size()) < pictureHeight * smallestShare;
}

}  // namespace

void Model::describe(Schema<Model>& schema) {
    schema.property<ModelName>("model", &Model::model, &Model::setModel);
    describePaint(schema);
    schema.field("flash", &Model::flash);
    schema.field("shadow", &Model::shadow);
}

void Model::setModel(ModelName model) {
    name = std::move(model);
    poses.clear();
    read = nullptr;
    mesh = nullptr;
}

const ModelFile& Model::file() const {
    if (!read) read = &service<ModelLibrary>().file(name.name, where());
    return *read;
}

// Asking for one part makes a pose for every part. A number outside the file's parts throws
// std::out_of_range, and the reference holds until the poses are cleared.
PartPose& Model::pose(int part) {
    poses.resize(file().parts.size());
    return poses.at(part);
}

// The material's colour names go into the mesh, so another material needs another mesh; tint and
// glow are applied in draw and do not.
MeshedModel& Model::meshed() {
    if (!mesh || meshedWith != material) {
        mesh = &service<ModelLibrary>().meshed(name.name, coat().colors);
        meshedWith = material;
    }
    return *mesh;
}

bool Model::mayBeSeen(const View& view) {
    constexpr float longestLeap = 6;  // That any animation makes, besides the model's own size.
    constexpr float largestModel = 12;
    const Bounds anyModel = Bounds::around(Vec3(0), Vec3(largestModel + longestLeap));
    // This box has room for the largest model, so that one out of range is turned away without its
    // file being read.
    if (!name ||
        anyModel.transformed(transform().matrix()).distanceTo(view.eye) > view.lens.range) {
        return false;  // And so it needs no mesh yet.
    }
    const Bounds& rest = meshed().mesh.restBounds;
    return view.sees(rest.grown(rest.size() + longestLeap).transformed(transform().matrix()));
}

Bounds Model::bounds() {
    placedBounds = Bounds::none();
    if (!name) return placedBounds;
    const Mat4 toWorld = transform().drawnMatrix();
    placedParts = file().partMatrices(poses);
    for (std::size_t part = 0; part < placedParts.size(); ++part) {
        placedParts[part] = toWorld * placedParts[part];
        placedBounds =
            placedBounds.joined(meshed().mesh.partBounds[part].transformed(placedParts[part]));
    }
    return placedBounds;
}

void Model::draw(const View& view, Pass pass) {
    const Color color = Color::from(tint.channels() * coat().color.channels());
    if (color.a <= 0 || tooSmallToSee(placedBounds, view)) return;
    // The surface pass takes the shadow alone, which fades with the model; every other pass goes
    // to the painter.
    if (pass != Pass::Surface) {
        const ModelPainter::Finish finish{color, std::max(glow, coat().glow), flash};
        service<ModelPainter>().draw(meshed(), placedParts, finish, pass);
    } else if (shadow && file().shadow > 0) {
        drawShadow(color.a);
    }
}

// The shadow follows the first part over the ground, and grows and shrinks with it.
void Model::drawShadow(float opacity) {
    constexpr float lift = 0.03F;
    constexpr float spread = 0.56F;
    const PartPose body = poses.empty() ? PartPose{} : poses.front();
    const Bounds& rest = meshed().mesh.restBounds;
    const Vec3 middle =
        (rest.center() + body.offset * file().scale * ModelFile::unit) * Vec3(1, 0, 1);
    // Arms, wings and tails make a model wide or long without making it heavy.
    const Vec3 footprint = blend(rest.size(), Vec3(std::min(rest.size().x, rest.size().z)), 0.4F);
    // The footprint leans towards the narrower side: a model 4 wide and 1 deep counts as 2.8 by 1.
    Mat4 placement = glm::scale(glm::translate(transform().drawnMatrix(), middle),
                                footprint * glm::abs(body.scale) * spread * file().shadow);
    // Added to the finished matrix, the lift goes straight up in the world, however the model is
    // turned or scaled.
    placement[3].y += lift;
    service<ModelPainter>().drawShadow(placement, opacity);
}

void Model::validate(Faults& faults) const {
    Painted::validate(faults);
    if (name) faults.attempt([&] { file(); });
}

}  // namespace tessaroon
