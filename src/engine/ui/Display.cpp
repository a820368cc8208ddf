/*
 * Keeps the list of enabled canvases and lays them out afresh for each drawing and each question,
 * so no layout is stored between calls. Painting goes through the widgets from back to front,
 * while hit tests go from front to back. The questions build on one another: pressableButtons
 * filters reachableControls, which tests its pixels with the same search as controlAt. World
 * canvases are drawn one at a time through drawInWorld, which Canvas::draw calls.
 */
#include "ui/Display.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>

#include "base/Ranges.h"
#include "render/Camera.h"
#include "scene/Object.h"
#include "ui/Arrangement.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Sprites.h"
#include "ui/Text.h"
#include "ui/paint/Painter.h"
#include "ui/text/TextStyle.h"

namespace tessaroon {

namespace {

using Widgets = std::vector<PlacedWidget>;

/// A tap target passes a finger on to the control of its own object, if that has one.
const PlacedWidget* controlOn(const Widgets& widgets, Vec2 pixel) {
    // Searches from the front. A widget that catches taps without being a control still blocks
    // what lies behind it.
    const auto top = std::find_if(widgets.rbegin(), widgets.rend(), [pixel](const auto& placed) {
        return placed.widget->catchesTaps() &&
               placed.placement.area().contains(placed.placement.fromPixel(pixel));
    });
    // Widgets of one object are neighbours in the list, as layOut appends them together, so the
    // first of another object ends the search. With no hit, `top` is the end and the loop is not
    // entered.
    for (auto each = top; each != widgets.rend(); ++each) {
        if (&each->widget->object() != &top->widget->object()) break;
        if (dynamic_cast<Control*>(each->widget) != nullptr) return &*each;
    }
    return nullptr;
}

/// Tries the middle first, then points further and further out.
std::optional<Vec2> pixelThatHits(const Widgets& widgets, const PlacedWidget& control,
                                  const Area& screen) {
    constexpr std::array shares{0.5F, 0.3F, 0.7F, 0.15F, 0.85F, 0.03F, 0.97F};
    for (const float y : shares) {
        for (const float x : shares) {
            const Vec2 pixel =
                glm::round(control.placement.toPixel(control.placement.area().at({x, y})));
            // Compares addresses, so `control` must be an element of `widgets` itself; a copy
            // would never match. The pixel is tested after rounding, as that is what the caller
            // gets.
            if (screen.contains(pixel) && controlOn(widgets, pixel) == &control) return pixel;
        }
    }
    return std::nullopt;
}

const Text* shownText(const PlacedWidget& placed) {
    const auto* text = dynamic_cast<const Text*>(placed.widget);
    return text != nullptr && text->isShown() && !placed.placement.pixelBounds().isEmpty()
               ? text
               : nullptr;
}

std::string labelOf(const Button& button, const Widgets& widgets) {
    std::string label;
    for (const PlacedWidget& placed : widgets) {
        const Text* text = shownText(placed);
        if (text == nullptr || text->object().getAbove<Button>().get() != &button) continue;
        // Joined in drawing order: "Buy" and then "20" give "Buy 20".
        label += (label.empty() ? "" : " ") + text->text;
    }
    return label;
}

}  // namespace

Display::Display(Context& shared) : context(shared) {}

Display::~Display() = default;

float Display::scale() const {
    // At least one pixel, so that a screen of size 0 does not give a scale of 0, by which
    // Canvas::placement would divide.
    const Vec2 times = glm::max(screenSize, 1.0F) / referenceSize;
    // A 640 by 360 screen fits the reference at 0.5, but with a pointSize of 1 the smallest button
    // needs 44 / 72, about 0.61. The larger scale wins, and the canvas is then at most about 1047
    // units wide.
    const float legible =
        pointSize * std::max(leastTarget / smallestButton, TextStyle::legiblePoints / smallestText);
    return std::max(std::min(times.x, times.y), legible);
}

void Display::draw(bool upsideDown) {
    painter().pointSize = pointSize > 0 ? pointSize : 1;
    // Goes in as the bottom edge of the projection. Pixel rows count downwards, so the last row
    // normally lies at the bottom; upside down, row 0 does.
    const float top = upsideDown ? 0 : screenSize.y;
    paint(layOutAll(false), glm::ortho(0.0F, screenSize.x, top, screenSize.y - top));
    painter().flush(false);
    painter().endFrame();
    context.service<Sprites>().endFrame();
}

void Display::drawInWorld(Canvas& canvas, const Mat4& canvasToClip) {
    Widgets widgets;
    layOut(canvas.object(), canvas.placement(), widgets);
    paint(widgets, canvasToClip);
    painter().flush(true);
}

std::optional<PlacedControl> Display::controlAt(Vec2 pixel) const {
    const Widgets widgets = layOutAll(false);
    const PlacedWidget* hit = controlOn(widgets, pixel);
    if (hit == nullptr) return std::nullopt;
    // The cast holds because controlOn returns only widgets that it has found to be controls.
    return PlacedControl{static_cast<Control*>(hit->widget), hit->placement};
}

std::vector<std::string> Display::shownTexts() const {
    std::vector<std::string> texts;
    for (const bool inWorld : {true, false}) {
        for (const PlacedWidget& placed : layOutAll(inWorld)) {
            if (const Text* text = shownText(placed)) texts.push_back(text->text);
        }
    }
    return texts;
}

std::vector<ReadableText> Display::screenTexts() const {
    std::vector<ReadableText> texts;
    for (const PlacedWidget& placed : layOutAll(false)) {
        if (const Text* text = shownText(placed)) {
            // The length of the matrix's y column is the pixels one unit covers, even when the
            // text is turned: at 1.5, a size of 20 reads as 30 pixels.
            const float pixelsToAUnit = glm::length(Vec2(placed.placement.toCanvas[1]));
            texts.push_back({text->text, text->drawnSize() * pixelsToAUnit});
        }
    }
    return texts;
}

std::vector<PressableButton> Display::pressableButtons() const {
    // A layout of its own, apart from the one in reachableControls. Labels are matched by the
    // button's address, so the two lists need not share elements.
    const Widgets widgets = layOutAll(false);
    std::vector<PressableButton> buttons;
    for (const Reachable& reachable : reachableControls()) {
        auto* button = dynamic_cast<Button*>(reachable.control);
        if (button == nullptr || !button->interactable) continue;
        buttons.push_back({reachable, button, labelOf(*button, widgets)});
    }
    return buttons;
}

std::vector<Reachable> Display::reachableControls() const {
    const Widgets widgets = layOutAll(false);
    std::vector<Reachable> controls;
    for (const PlacedWidget& placed : widgets) {
        auto* control = dynamic_cast<Control*>(placed.widget);
        if (control == nullptr) continue;
        // Area::contains counts its upper edge as inside, so the area ends at the last pixel, 1279
        // for a width of 1280.
        if (const auto pixel = pixelThatHits(widgets, placed, {{0, 0}, screenSize - 1.0F})) {
            controls.push_back({control, placed.placement.pixelBounds(), *pixel});
        }
    }
    return controls;
}

void Display::add(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void Display::remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

Widgets Display::layOutAll(bool inWorld) const {
    // A copy, so that filtering and sorting leave the sign-in order as it is.
    std::vector<Canvas*> sorted = canvases;
    std::erase_if(sorted, [inWorld](const Canvas* canvas) { return canvas->world != inWorld; });
    // Without a main camera no world canvas is dropped for its distance.
    if (const auto camera = inWorld ? Camera::main() : nullptr) {
        const Vec3 eye = camera->transform().position();
        std::erase_if(sorted, [eye](const Canvas* canvas) { return !canvas->inRangeOf(eye); });
    }
    // Stable, so among canvases of equal order the one enabled last lies on top.
    ranges::stable_sort(sorted, {}, &Canvas::order);

    Widgets widgets;
    for (Canvas* canvas : sorted) layOut(canvas->object(), canvas->placement(), widgets);
    return widgets;
}

void Display::paint(const Widgets& widgets, const Mat4& canvasToClip) {
    for (const PlacedWidget& placed : widgets) {
        // Widgets have their own placements, so the painter is moved before each one paints.
        painter().moveTo(placed.placement, canvasToClip);
        placed.widget->paint(painter(), placed.placement);
    }
}

Painter& Display::painter() {
    // `chineseForms` is read only here, so a change after the first drawing has no effect.
    if (!madePainter) madePainter = std::make_unique<Painter>(chineseForms);
    return *madePainter;
}

}  // namespace tessaroon
