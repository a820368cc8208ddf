#pragma once

#include <vector>

#include "base/Color.h"
#include "ui/Placement.h"
#include "ui/paint/Batch.h"
#include "ui/paint/Lettering.h"
#include "ui/paint/TextureCache.h"

namespace tessaroon {

/// The colours at the top and at the bottom of a shape.
struct Shading {
    Color top;
    Color bottom = top;
};

/// The outline of a rounded box.
struct BoxShape {
    Area area;
    float radius = 0;
    float rim = 0;       ///< When above 0 the box is hollow, with a rim that thick.
    float softness = 0;  ///< How far the edge is blurred either way.
};

/// Draws the shapes that widgets are made of, in the space of one placement at a time.
class Painter {
public:
    /// The texture coordinates of a whole picture whose top row lies at v = 0.
    static inline const Area topRowFirst{{0, 1}, {1, 0}};

    /// Pixels to a point, on the screen.
    float pointSize = 1;

    explicit Painter(bool chineseForms) : lettering(chineseForms) {}

    void moveTo(const Placement& placement, const Mat4& canvasToClip);

    /// Until the next move, draws only where `dot(point, side.xy) + side.z` is not negative for
    /// each of the sides.
    void keepWithin(std::vector<Vec3> sides) { limits = std::move(sides); }

    /// The nearest area whose edges lie between pixels, where that is possible.
    Area onWholePixels(const Area& area) const;

    void picture(const Area& area, const gl::Texture* texture, Shading shading,
                 const Area& uv = topRowFirst);
    void box(BoxShape shape, Shading shading);

    /// Sets a text for a box of that size. The result lasts until `endFrame`.
    const Inscription& inscribe(const std::string& text, Vec2 box, const TextStyle& style);
    /// Draws an inscription around a point, with its pixels on those of the screen.
    void write(const Inscription& inscription, Vec2 center, Color tint);

    void flush(bool testDepth) { batch.flush(testDepth); }
    void endFrame();

private:
    /// A box whose corners come from a mask, and whose edges stretch the middle of that.
    struct SlicedBox {
        Area area;
        float corner;  ///< The side of a corner.
        float band;    ///< How far in from an edge the mask is still uneven.
        bool hollow;
    };

    void slices(const SlicedBox& box, const gl::Texture& mask, Shading shading);

    /// A picture as `picture` was given it.
    struct Whole {
        Area area;
        const gl::Texture* texture;
        Shading shading;
        Area uv;
        bool sharp;
    };
    /// Draws a part of the area of a picture.
    void part(const Area& part, const Whole& whole);

    /// Whatever is scaled, turned or in the world has no pixels of its own to keep to.
    bool isUpright() const;
    /// Whether each pixel of the area shows exactly one texel, where it is upright.
    bool meetsTexels(const Area& area, const gl::Texture& texture, const Area& uv) const;

    Batch batch;
    Lettering lettering;
    TextureCache<> corners;
    TextureCache<Inscription> inscriptions;
    Placement place;
    Mat4 toClip{1};
    std::vector<Vec3> limits;
};

}  // namespace tessaroon
