#pragma once

#include "scene/Component.h"
#include "ui/Anchor.h"

namespace tessaroon {

/// The area that an object takes within its parent's. An object without one takes it all.
class Rect : public Component {
public:
    Anchor anchor = Anchor::Center;  ///< That point of this area lies on that of the parent's.
    Vec2 at{0};                      ///< Moves it from there; y is up.
    Vec2 size{0};                    ///< Along an axis where this is 0, it stretches.
    Vec4 margin{0};                  ///< Kept free of the parent's left, top, right and bottom.
    Vec4 span{0, 0, 1, 1};           ///< The shares of the parent to use: left, bottom, right, top.

    static void describe(Schema<Rect>& schema);

    Area within(const Area& parent) const;
};

}  // namespace tessaroon
