#include "ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/Camera.h"
#include "scene/Schema.h"
#include "ui/Sprites.h"
#include "ui/paint/Painter.h"

namespace tessaroon {

constexpr auto namesOf(Image::FillMode /*tag*/) {
    return std::array{"horizontal", "radial"};
}

namespace {

constexpr Color shadowColor{0.12F, 0.08F, 0.2F, 0.4F};
constexpr Color lipShade{0.25F, 0.1F, 0.25F};
constexpr float lipDarkness = 0.3F;
constexpr float lipSheen = 0.2F;  ///< How much lighter the top of a panel with a lip is.

/// The side of a line through the middle that a clock's hand at `share` of a turn has passed.
Vec3 behindHand(float share) {
    const float angle = 2 * std::numbers::pi_v<float> * share;
    return {-std::cos(angle), std::sin(angle), 0};
}

/// How many times a picture goes into a room along each axis.
Vec2 timesInto(const gl::Texture& picture, const Area& room) {
    return room.size() / Vec2(picture.size());
}

}  // namespace

void Image::describe(Schema<Image>& schema) {
    describeColors(schema);
    schema.field("camera", &Image::camera);
    schema.field("sprite", &Image::sprite);
    schema.field("stretch", &Image::stretch);
    schema.field("icon", &Image::icon);
    schema.field("fill", &Image::fill);
    schema.field("fillMode", &Image::fillMode);
    schema.field("tapTarget", &Image::tapTarget);
    schema.field("radius", &Image::radius);
    schema.field("outline", &Image::outline);
    schema.field("outlineColor", &Image::outlineColor);
    schema.field("shadow", &Image::shadow);
    schema.field("lip", &Image::lip);
    schema.field("gradient", &Image::gradient);
}

void Image::onLoad() {
    if (sprite) icon = true;
}

void Image::paint(Painter& painter, const Placement& placement) {
    if (!isVisible() || !(fill > 0) || placement.area().isEmpty()) return;
    if (fill >= 1) return paintShape(painter, placement);

    if (fillMode == FillMode::Radial) {
        // More than half a turn is not convex, so each half is drawn by itself.
        for (const float start : {0.0F, 0.5F}) {
            if (fill <= start) break;
            painter.keepWithin({-behindHand(start), behindHand(std::min(fill, start + 0.5F))});
            paintShape(painter, placement);
        }
    } else {
        painter.keepWithin({{-1, 0, placement.size.x * (fill - 0.5F)}});
        paintShape(painter, placement);
    }
    painter.keepWithin({});
}

void Image::paintShape(Painter& painter, const Placement& placement) const {
    const Area area = placement.area();
    const Shading shading{tinted(color.withAlpha(1))};
    if (camera) {
        const gl::Texture* picture = camera->picture();
        if (picture == nullptr || camera->pictureIsClear()) return;
        const Vec2 times = timesInto(*picture, area);
        const Vec2 seen = stretch ? Vec2{1} : times / std::max(times.x, times.y);
        painter.picture(area, picture, shading, Area::around(Vec2{0.5F}, seen));
    } else if (sprite) {
        const gl::Texture* picture = service<Sprites>().texture(
            sprite.name, area.size() * placement.density, placement.inWorld);
        if (picture == nullptr) return;
        const Vec2 times = timesInto(*picture, area);
        const Vec2 size =
            Vec2(picture->size()) * (stretch ? times : Vec2{std::min(times.x, times.y)});
        painter.picture(painter.onWholePixels(Area::around({0, 0}, size)), picture, shading);
    } else if (!icon) {
        paintPanel(painter, area);
    }
}

void Image::paintPanel(Painter& painter, Area area) const {
    if (shadow > 0) {
        painter.box({.area = area.moved({0, -shadow}),
                     .radius = radius,
                     .rim = color.a < 1 ? 0 : 4 * shadow,
                     .softness = shadow},
                    {tinted(shadowColor)});
    }

    // The face reaches under the outline, so that no seam shows between them.
    const float inset = outline / 2;
    BoxShape face{area.inset(Vec2{inset}), std::max(0.0F, radius - inset)};
    const Color solid = color.withAlpha(1);
    Shading shading{tinted(solid), tinted(gradient == colors::clear ? solid : gradient)};
    if (lip > 0) {
        BoxShape under = face;
        under.rim = std::max(face.radius, lip + inset + 1);
        painter.box(under, {tinted(blend(solid, lipShade, lipDarkness))});
        face.area.low.y += lip + inset;
        // A face too low for its corners gets smaller ones, which would stick out of the outline.
        const float lost = std::min(face.radius, under.area.size().y / 2) - face.area.size().y / 2;
        face.area = face.area.inset({std::max(0.0F, lost), 0});
        shading.top = tinted(blend(solid, colors::white, lipSheen));
    }
    painter.box(face, shading);
    if (outline > 0) painter.box({area, radius, outline}, {tinted(outlineColor)});
}

}  // namespace tessaroon
