/*
 * Finds an object's area in its parent's: the span picks a share of it, the margins shrink that,
 * and the object is anchored in the rest.
 */
#include "ui/Rect.h"

#include "scene/Schema.h"

namespace tessaroon {

void Rect::describe(Schema<Rect>& schema) {
    schema.field("anchor", &Rect::anchor);
    schema.field("at", &Rect::at);
    schema.field("size", &Rect::size);
    schema.field("margin", &Rect::margin);
    schema.field("span", &Rect::span);
}

Area Rect::within(const Area& parent) const {
    const Area room{parent.at({span[0], span[1]}) + Vec2(margin[0], margin[3]),
                    parent.at({span[2], span[3]}) - Vec2(margin[2], margin[1])};
    // With a room 200 wide after the margins, a width of 50 stays 50, while 0 becomes 200.
    const Vec2 extent{size.x > 0 ? size.x : room.size().x, size.y > 0 ? size.y : room.size().y};
    return anchored(extent, anchor, room).moved(at);
}

}  // namespace tessaroon
