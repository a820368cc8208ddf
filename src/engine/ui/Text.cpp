/*
 * Fits a text into its object's area and paints the plate, the letters and the caret, in that
 * order, so that the plate lies behind. The inscription is measured at the density of the
 * placement, so its lengths are divided by that to get back to units.
 */
#include "ui/Text.h"

#include <algorithm>
#include <cmath>

#include "scene/Schema.h"
#include "ui/paint/Painter.h"

namespace tessaroon {

namespace {

// In ems.
const Vec2 platePadding{0.8F, 0.4F};
constexpr float plateRadius = 0.7F;
const Vec2 caretSize{0.09F, 1};

}  // namespace

void Text::describe(Schema<Text>& schema) {
    describeColors(schema);
    schema.field("text", &Text::text);
    schema.field("size", &Text::size);
    schema.field("leastSize", &Text::leastSize);
    schema.field("align", &Text::align);
    schema.field("outline", &Text::outline);
    schema.field("outlineColor", &Text::outlineColor);
    schema.field("plate", &Text::plate);
}

bool Text::isShown() const {
    return isVisible() && text.find_first_not_of(" \n") != std::string::npos;
}

void Text::paint(Painter& painter, const Placement& placement) {
    // An empty field that is being typed in still has to show its caret.
    if (!isShown() && !caret) return;
    // The plate's padding is taken from the room first and added around the lines later, so that
    // text which fits the room keeps its plate within the area.
    const Vec2 padding = plate.a > 0 ? platePadding * size : Vec2{outline, 0};
    const Area room = placement.area().inset(padding);
    const Inscription& inscription = painter.inscribe(
        text, room.size(),
        {size, leastSize, outline, pointOf(align).x, color, outlineColor, placement.inWorld});
    drawn = inscription.size / placement.density;
    const Area lines = anchored(inscription.extent / placement.density, align, room);

    if (plate.a > 0) {
        painter.box({lines.inset(-padding), plateRadius * size}, {tinted(plate)});
    }
    painter.write(inscription, lines.center(), tinted(colors::white));
    // Blinks: seen during the first half of each second of real time.
    if (caret && std::fmod(clock().realNow(), 1.0) < 0.5) {
        // The centre lies one caret width past the end of the lines, which leaves a gap of half
        // that width.
        const Vec2 end = lines.at({1, 0.5F}) + Vec2{caretSize.x * size, 0};
        painter.box({Area::around(end, caretSize * size)}, {tinted(color)});
    }
}

}  // namespace tessaroon
