#pragma once

#include "render/Drawable.h"
#include "ui/Placement.h"

namespace tessaroon {

/// The root of a tree of widgets, either over the whole screen or on a plane in the world.
class Canvas : public Drawable {
public:
    int order = 0;  ///< On the screen, a higher one lies over a lower one.

    /// In the world it has the size of its Rect, at 100 units to a block, and takes no taps.
    bool world = false;
    bool faceCamera = false;
    float range = 40;  ///< Further from the eye it is not drawn.

    static void describe(Schema<Canvas>& schema);

    /// On the screen it is 1280 by 720 units, with more along one axis where there is room.
    Placement placement() const;

    bool inRangeOf(Vec3 eye) const;

    Bounds bounds() override;
    void draw(const View& view, Pass pass) override;

private:
    void onEnable() override;
    void onDisable() override;

    Vec2 worldSize() const;
};

}  // namespace tessaroon
