/*
 * Walks an object tree depth first, letting the running widgets of an object alter its placement
 * before that is handed down to the children. Widgets are appended before those of the children,
 * so the list runs from back to front. Children get their rooms from an enabled Layout, or else
 * the whole area of the parent.
 */
#include "ui/Arrangement.h"

#include "scene/Object.h"
#include "ui/Canvas.h"
#include "ui/Layout.h"
#include "ui/Rect.h"
#include "ui/Widget.h"

namespace tessaroon {

namespace {

/// Narrows a placement from the room an object is given to the object itself.
void place(const Object& object, const Area& room, Placement& placement) {
    const Handle<Rect> rect = object.get<Rect>();
    const Transform& transform = object.transform();
    placement.narrowTo((rect ? rect->within(room) : room).moved(Vec2(transform.localPosition())));
    placement.scaleAndTurn(Vec2(transform.localScale()), toEuler(transform.localRotation()).z);
}

std::vector<Area> roomsOf(const std::vector<Object*>& children, const Object& parent,
                          const Area& area) {
    const Handle<Layout> layout = parent.get<Layout>();
    // One copy of the whole area per child, not a list of two.
    if (!layout || !layout->enabled()) return {children.size(), area};

    std::vector<Vec2> sizes;
    for (const Object* child : children) {
        const Handle<Rect> rect = child->get<Rect>();
        // A child without a Rect still gets an entry, so that sizes and children share their
        // indices.
        sizes.push_back(rect ? rect->size : Vec2{0});
    }
    return layout->cells(area, sizes);
}

}  // namespace

void layOut(Object& root, Placement placement, std::vector<PlacedWidget>& placed) {
    std::vector<Widget*> widgets;
    for (const auto& component : root.components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget == nullptr || !widget->running()) continue;
        widget->arrange(placement);
        widgets.push_back(widget);
    }
    // Tested after the loop, since a later widget may still lower the opacity.
    if (placement.opacity <= 0) return;
    for (Widget* widget : widgets) placed.push_back({widget, placement});

    std::vector<Object*> children;
    for (Object* child : root.children()) {
        if (child->active() && !child->get<Canvas>()) children.push_back(child);
    }
    const std::vector<Area> rooms = roomsOf(children, root, placement.area());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A fresh copy, so that one child's shift does not reach the next.
        Placement own = placement;
        place(*children[i], rooms[i], own);
        layOut(*children[i], own, placed);
    }
}

}  // namespace tessaroon
