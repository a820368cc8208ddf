/*
 * Turns one line of a model's text into boxes, by its first word: eyes, a smile or, with neither,
 * a plain box. ModelLine hands out the words in order, so each reader asks for the required ones
 * first and for options after them. Eyes and smiles are stacks of flat plates that Sticker places.
 * The code after a check relies on fail and expected not returning.
 */
#include "render/model/BoxLine.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "render/model/ModelLine.h"

namespace tessaroon {
namespace {

/// The share of a side that is cut off each corner to make a regular octagon.
constexpr float octagon = 0.29F;
/// Between the plates of a face, enough for the depth buffer to tell them apart from afar.
constexpr float plateGap = 0.05F;
// The message in readBox repeats this number.
constexpr int maxRepeats = 64;

using Boxes = std::vector<ModelBox>;

void addMirrored(Boxes& boxes) {
    // The count is taken first because the list grows meanwhile, and an index stays valid when
    // push_back moves the boxes.
    for (std::size_t i = 0, count = boxes.size(); i < count; ++i) {
        boxes.push_back(boxes[i].mirrored());
    }
}

int axisNamed(ModelLine& words, std::string_view name) {
    if (name != "x" && name != "y" && name != "z") words.fail("an axis is x, y or z");
    return name[0] - 'x';
}

void readTaper(ModelLine& words, ModelBox& box) {
    // Without a named end, as in `taper 0.5`, the box keeps the tipAxis and tipSide that it had.
    if (!words.atNumber()) {
        std::string_view end = words.word("the end that tapers, such as y or -z").text();
        box.tipSide = end.starts_with('-') ? -1 : 1;
        if (end.starts_with('-') || end.starts_with('+')) end.remove_prefix(1);
        box.tipAxis = axisNamed(words, end);
    }
    const float first = words.number("the size of the tip, such as 0.5");
    const float second = words.numberOr(first);
    if (first < 0 || second < 0) words.fail("the size of a tip cannot be negative");
    // The sizes go to the two axes other than tipAxis, in the order x, y, z: for a tip along y,
    // first is for x and second for z.
    box.tipScale[box.tipAxis == 0 ? 1 : 0] = first;
    box.tipScale[box.tipAxis == 2 ? 1 : 2] = second;
}

/// Returns false if the next word is no option of a single box.
bool readBoxOption(ModelLine& words, ModelBox& box) {
    if (words.take("turn")) {
        box.turn = words.vec3("three angles");
    } else if (words.take("round")) {
        box.chamfer = Vec3(std::max(words.numberOr(1), 0.0F));
    } else if (words.take("ball")) {
        box.chamfer = box.size * octagon;
    } else if (words.take("tube")) {
        box.tubeAxis = axisNamed(words, words.word("the tube's axis").text());
        // A cut above 0 from an earlier `round` or `ball` is kept; otherwise the tube becomes an
        // octagon.
        if (box.chamfer == Vec3(0)) box.chamfer = box.size * octagon;
    } else if (words.take("taper")) {
        readTaper(words, box);
    } else if (words.take("lean")) {
        box.tipShift = words.vec3("three numbers for the lean");
    } else if (words.take("fade")) {
        box.tipColor = words.word("the colour of the tip");
    } else if (words.take("glow")) {
        box.glow = glm::clamp(words.numberOr(1), 0.0F, 1.0F);
    } else {
        return false;
    }
    return true;
}

Boxes readBox(ModelLine& words) {
    ModelBox box;
    box.center = words.vec3("three numbers for the centre");
    box.size = glm::abs(words.vec3("three numbers for the size"));
    box.color = words.word("a colour");
    bool mirror = false;
    int count = 1;
    Vec3 step{0};
    while (!words.done()) {
        if (words.take("mirror")) {
            mirror = true;
        } else if (words.take("repeat")) {
            count = static_cast<int>(words.number("the number of boxes"));
            step = words.vec3("three numbers for the step");
        } else if (!readBoxOption(words, box)) {
            words.expected("turn, round, ball, tube, taper, lean, fade, glow, mirror or repeat");
        }
    }
    if (count < 1 || count > maxRepeats) words.fail("a line makes from 1 to 64 boxes");

    Boxes boxes;
    for (; count > 0; --count, box.center += step) boxes.push_back(box);
    // Mirroring comes last so that it copies the repeats too: `repeat 3` with `mirror` makes 6
    // boxes.
    if (mirror) addMirrored(boxes);
    return boxes;
}

/// Stacks plates on a surface that faces +Z before it is turned.
struct Sticker {
    Vec3 center{0};
    Vec2 size{0};
    Vec3 turn{0};
    float glow = 0;
    Boxes plates;

    explicit Sticker(ModelLine& words) : center(words.vec3("three numbers for the centre")) {
        // Braces fix the order of the two reads; in parentheses the height could be read first.
        size = Vec2{words.number("the width"), words.number("the height")};
        if (size.x <= 0 || size.y <= 0) words.fail("width and height must be above 0");
    }

    /// `at` and `share` are in parts of the sticker's size.
    ModelBox& add(Vec2 at, Vec2 share, const Node& color, float roll = 0) {
        // Plates lie 0.05 apart, so the third is 0.1 above the first. Turn and glow go into each
        // plate here, so they have to be set before the first add.
        const float lift = plateGap * static_cast<float>(plates.size());
        const Quat rotation = fromEuler(turn);
        const Vec2 extent = size * share;
        // The depth of 0 makes BoxSurface build a plate. The returned reference holds only until
        // the next add, which may move the plates.
        return plates.emplace_back(ModelBox{.center = center + rotation * Vec3(at * size, lift),
                                            .size = Vec3(extent, 0),
                                            .turn = toEuler(rotation * fromEuler({0, 0, roll})),
                                            .chamfer = Vec3(std::min(extent.x, extent.y) * octagon),
                                            .tubeAxis = 2,
                                            .color = color,
                                            .glow = glow});
    }
};

/// Keeps the white of an eye bright on the shaded side of a head.
constexpr float eyeGlow = 0.35F;

// Plates go from back to front: ink rim, white, iris, ink, glint. A bead has no rim or white, and
// its iris fills the eye.
void addOpenEye(Sticker& eye, const ModelLine& words, const Node& iris, bool bead) {
    const Node white = words.implied("white");
    const Node ink = words.implied("ink");
    // Relies on readEyes having made center.x positive, so that a negative shift points to the
    // middle of the face.
    const float inwards = eye.center.x == 0 ? 0 : -0.1F;
    const Vec2 look = bead ? Vec2(0) : Vec2(inwards, 0.03F);
    const Vec2 irisShare = bead ? Vec2(1) : Vec2(0.8F, 0.92F);
    if (!bead) {
        eye.add({0, 0.06F}, {1.08F, 1.1F}, ink);
        eye.add({0, 0}, {1, 1}, white).glow = std::max(eye.glow, eyeGlow);
    }
    eye.add(look, irisShare, iris);
    eye.add(look + Vec2(0, 0.1F), irisShare * Vec2(0.76F, 0.72F), ink);
    // Dividing by the size below cancels the multiplication in add, so the glint is as wide as it
    // is high: 0.64 each way for an eye of 2 by 4.
    const float glint = 0.32F * std::min(eye.size.x, eye.size.y);
    eye.add(look + irisShare * Vec2(0.16F, 0.22F), glint / eye.size, white).glow = 1;
}

Boxes readEyes(ModelLine& words) {
    Sticker eye(words);
    eye.center.x = std::abs(eye.center.x);
    const Node iris = words.word("the colour of the iris");
    bool bead = false;
    bool closed = false;
    std::optional<float> brow;
    while (!words.done()) {
        if (words.take("turn")) {
            eye.turn = words.vec3("three angles");
        } else if (words.take("brow")) {
            brow = words.numberOr(0);
        } else if (words.take("glow")) {
            eye.glow = 1;
        } else if (words.take("bead")) {
            bead = true;
        } else if (words.take("closed")) {
            closed = true;
        } else {
            words.expected("turn, brow, glow, bead or closed");
        }
    }
    // Plates wait until all options are read, whatever their order. With both `closed` and `bead`,
    // `closed` wins.
    if (closed) {
        eye.add({-0.22F, 0}, {0.66F, 0.2F}, iris, 30);
        eye.add({0.22F, 0}, {0.66F, 0.2F}, iris, -30);
    } else {
        addOpenEye(eye, words, iris, bead);
    }
    if (brow) eye.add({0, 0.5F}, {1.35F, 0.26F}, words.implied("ink"), *brow);
    // An eye on the middle line has no twin.
    if (eye.center.x != 0) addMirrored(eye.plates);
    return eye.plates;
}

Boxes readSmile(ModelLine& words) {
    Sticker mouth(words);
    // The colour has to come before `open`, as the first word after the size is taken for it.
    const Node color = words.done() ? words.implied("ink") : words.word("a colour");
    const bool open = words.take("open");
    if (!words.done()) words.expected("open");
    if (open) {
        ModelBox& cavity = mouth.add({0, 0}, {1, 1}, color);
        cavity.chamfer /= 2;
        cavity.tipSide = -1;
        cavity.tipScale.x = 0.6F;
        mouth.add({0, -0.22F}, {0.5F, 0.45F}, words.implied("coral"));
    } else {
        mouth.add({0, 0}, {0.56F, 1}, color);
        // Given in parts of the height, this lifts the ends by 0.085 of the width: 0.34 for a
        // mouth of 4 by 1.
        const float rise = 0.085F * mouth.size.x / mouth.size.y;
        for (const float side : {-1.0F, 1.0F}) {
            mouth.add({0.35F * side, rise}, {0.36F, 1}, color, 35 * side);
        }
    }
    return mouth.plates;
}

}  // namespace

std::vector<ModelBox> readBoxLine(const Node& line) {
    ModelLine words(line.text(), line.where());
    if (words.take("eyes")) return readEyes(words);
    if (words.take("smile")) return readSmile(words);
    return readBox(words);
}

}  // namespace tessaroon
