#pragma once

#include "scene/Assets.h"
#include "ui/Area.h"
#include "ui/Graphic.h"

namespace tessaroon {

class Camera;

/// Shows a camera's picture, or else a sprite, or else a plain or rounded panel.
class Image : public Graphic {
public:
    enum class FillMode { Horizontal, Radial };

    Handle<Camera> camera;
    Sprite sprite;
    bool stretch = false;  ///< Lets a sprite lose its proportions to cover the area.
    bool icon = false;     ///< Without a sprite it is blank. Implied by a sprite in the content.

    float fill = 1;  ///< The share that is shown: from the left, or clockwise from the top.
    FillMode fillMode = FillMode::Horizontal;
    bool tapTarget = false;  ///< Keeps taps from what lies beneath, even while transparent.

    // The look of a panel.
    float radius = 0;
    float outline = 0;
    Color outlineColor = colors::black;
    float shadow = 0;                ///< How far the shadow drops and spreads.
    float lip = 0;                   ///< A darker edge along the bottom, that makes it look thick.
    Color gradient = colors::clear;  ///< The colour at the bottom, where it differs from `color`.

    static void describe(Schema<Image>& schema);

    void paint(Painter& painter, const Placement& placement) override;
    bool catchesTaps() const override { return tapTarget; }

private:
    void onLoad() override;

    void paintShape(Painter& painter, const Placement& placement) const;
    void paintPanel(Painter& painter, Area area) const;
};

}  // namespace tessaroon
