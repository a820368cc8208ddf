/*
 * Signs a canvas in with Display while it is enabled, and gives the placement from which its tree
 * is laid out. Display draws screen canvases by itself. A world canvas is drawn as a Drawable, and
 * its draw hands it back to Display with a matrix from canvas units to clip space.
 */
#include "ui/Canvas.h"

#include <glm/ext/matrix_transform.hpp>

#include "scene/Schema.h"
#include "ui/Display.h"
#include "ui/Rect.h"

namespace tessaroon {

namespace {

constexpr float blocksPerUnit = 0.01F;
constexpr float worldDensity = 1.5F;
const Vec2 defaultWorldSize{400, 100};

}  // namespace

void Canvas::describe(Schema<Canvas>& schema) {
    schema.field("order", &Canvas::order);
    schema.field("world", &Canvas::world);
    schema.field("faceCamera", &Canvas::faceCamera);
    schema.field("range", &Canvas::range);
}

Placement Canvas::placement() const {
    if (world) return {.size = worldSize(), .density = worldDensity, .inWorld = true};

    const Display& display = service<Display>();
    const float scale = display.scale();
    // At 1920 by 1080 and scale 1.5 the canvas is 1280 by 720 units around the middle of the
    // screen. The scale of y is negative because pixels count downwards.
    return {.toCanvas = compose({display.screenSize / 2.0F, 0}, noRotation, {scale, -scale, 1}),
            .size = display.screenSize / scale,
            .density = scale};
}

bool Canvas::inRangeOf(Vec3 eye) const {
    return glm::distance(eye, transform().position()) <= range;
}

Bounds Canvas::bounds() {
    // The diagonal, so that turning the canvas does not matter: 400 by 100 at scale 1 is about
    // 4.12 blocks.
    const float across = glm::length(worldSize() * Vec2(transform().scale())) * blocksPerUnit;
    return Bounds::around(transform().position(), Vec3{across / 2});
}

void Canvas::draw(const View& view, Pass pass) {
    if (pass != Pass::Clear || !inRangeOf(view.eye)) return;
    Mat4 toWorld = transform().drawnMatrix();
    // Keeps only the drawn position, which is the last column, and takes the view's rotation.
    if (faceCamera) toWorld = compose(Vec3(toWorld[3]), view.rotation, transform().scale());
    service<Display>().drawInWorld(*this,
                                   view.worldToClip * glm::scale(toWorld, Vec3{blocksPerUnit}));
}

void Canvas::onEnable() {
    service<Display>().add(*this);
    if (world) Drawable::onEnable();
}

void Canvas::onDisable() {
    service<Display>().remove(*this);
    Drawable::onDisable();
}

Vec2 Canvas::worldSize() const {
    const Handle<Rect> rect = object().get<Rect>();
    return rect ? rect->size : defaultWorldSize;
}

}  // namespace tessaroon
