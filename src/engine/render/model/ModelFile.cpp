/*
 * Reads the text of a model into a ModelFile and works out where its parts stand. `read` takes in
 * the base first, through a call to itself, and then lays the file's own settings over it. Each
 * heading under `parts` goes through readPart, which parses it with readEntry and hands it to
 * apply, twice if it is mirrored. New parts are appended and a parent has to come earlier in the
 * list, so partMatrices gets by with one pass from front to back.
 */
#include "render/model/ModelFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/Content.h"
#include "base/Ranges.h"
#include "render/model/BoxLine.h"
#include "render/model/ModelLine.h"

namespace tessaroon {
namespace {

constexpr int maxBases = 8;
// Across x = 0 a position changes the sign of its x. A turn keeps its x angle and changes those
// about y and z.
const Vec3 flipPlace{-1, 1, 1};
const Vec3 flipTurn{1, -1, -1};

/// What one entry under `parts` says. What it leaves out stays as the base has it.
struct PartEntry {
    std::string name;
    // Set by a leading '+': the boxes join those that the part already has instead of replacing
    // them.
    bool adds = false;
    bool mirror = false;
    std::string parent;
    std::optional<Vec3> pivot, move, turn, grow;
    std::vector<ModelBox> boxes;
};

/// Where a name such as legFL or wingR2 tells its side.
std::optional<std::size_t> sideLetter(const std::string& name) {
    // Digits at the end are skipped, so wingR2 gives index 4. An empty name or one of digits alone
    // has no side.
    const std::size_t at = name.find_last_not_of("0123456789");
    if (at == std::string::npos || (name[at] != 'L' && name[at] != 'R')) return std::nullopt;
    return at;
}

// A name that tells no side comes back unchanged.
std::string twinName(std::string name) {
    if (const auto at = sideLetter(name)) name[*at] = name[*at] == 'L' ? 'R' : 'L';
    return name;
}

PartEntry readEntry(ModelLine& words, const Node& lines) {
    PartEntry entry{.name = words.word("the part's name").text()};
    entry.adds = entry.name.starts_with('+');
    if (entry.adds) entry.name.erase(0, 1);
    // A pivot is taken only straight after the name. The options that follow may stand in any
    // order, and a repeated one overwrites its earlier value.
    if (words.atNumber()) entry.pivot = words.vec3("three numbers for the pivot");
    while (!words.done()) {
        if (words.take("on")) {
            entry.parent = words.word("the parent's name").text();
        } else if (words.take("mirror")) {
            entry.mirror = true;
        } else if (words.take("move")) {
            entry.move = words.vec3("three numbers for the move");
        } else if (words.take("turn")) {
            entry.turn = words.vec3("three angles");
        } else if (words.take("grow")) {
            const float first = words.number("a factor");
            // Braces evaluate from left to right, which keeps the axes in order. `grow 2` gives 2,
            // 2, 2 and `grow 2 3` gives 2, 3, 2.
            entry.grow = Vec3{first, words.numberOr(first), words.numberOr(first)};
        } else {
            words.expected("on, mirror, move, turn or grow");
        }
    }
    for (const Node& line : lines.items()) {
        const std::vector<ModelBox> boxes = readBoxLine(line);
        entry.boxes.insert(entry.boxes.end(), boxes.begin(), boxes.end());
    }
    return entry;
}

PartEntry twinOf(PartEntry entry, const ModelFile& model) {
    entry.name = twinName(entry.name);
    // The twin of a part on legL hangs from legR if the model already has that part; otherwise
    // both share the parent as written.
    if (model.partIndex(twinName(entry.parent))) entry.parent = twinName(entry.parent);
    if (entry.pivot) *entry.pivot *= flipPlace;
    if (entry.move) *entry.move *= flipPlace;
    if (entry.turn) *entry.turn *= flipTurn;
    for (ModelBox& box : entry.boxes) box = box.mirrored();
    return entry;
}

void apply(const PartEntry& entry, ModelFile& model, const ModelLine& words) {
    // An index equal to the number of parts means that the name is new.
    const int index = model.partIndex(entry.name).value_or(model.parts.size());
    if (index == std::ssize(model.parts)) {
        if (entry.adds) words.fail(fmt::format("there is no part '{}' to add to", entry.name));
        if (index == ModelFile::maxParts) words.fail("a model has at most 64 parts");
        // Without a pivot of its own, a new part turns about the centre of its first box.
        model.parts.push_back(
            {.name = entry.name, .pivot = entry.boxes.empty() ? Vec3(0) : entry.boxes[0].center});
    }
    ModelPart& part = model.parts[index];
    if (!entry.parent.empty()) {
        // An unknown parent gets the part's own index, so the check below refuses it along with
        // the part itself and later ones. partMatrices relies on this order.
        part.parent = model.partIndex(entry.parent).value_or(index);
        if (part.parent >= index) {
            words.fail(fmt::format("no part '{}' comes before '{}'", entry.parent, entry.name));
        }
    }
    part.pivot = entry.pivot.value_or(part.pivot);
    part.rest = {entry.move.value_or(part.rest.offset), entry.turn.value_or(part.rest.turn),
                 entry.grow.value_or(part.rest.scale)};
    // Without '+', even an entry that lists no boxes empties the part.
    if (!entry.adds) part.boxes.clear();
    part.boxes.insert(part.boxes.end(), entry.boxes.begin(), entry.boxes.end());
}

void readPart(const std::string& heading, const Node& lines, ModelFile& model) {
    Location where = lines.where();
    if (!lines.items().empty()) where.line = lines.items()[0].where().line - 1;
    ModelLine words(heading, where);
    PartEntry entry = readEntry(words, lines);
    if (entry.mirror) {
        const auto side = sideLetter(entry.name);
        if (!side) words.fail("the name of a mirrored part ends in L or R");
        // Clips rely on the left part lying at -x, whichever side it was written on.
        const float x = entry.pivot.value_or(Vec3(0)).x;
        // A legL written with its pivot at x = 3 is renamed legR, and its twin becomes the legL at
        // -3. A pivot that is left out counts as 0 here, which keeps the name.
        if (x != 0 && (x > 0) == (entry.name[*side] == 'L')) {
            entry.name = twinName(entry.name);
            if (model.partIndex(twinName(entry.parent))) entry.parent = twinName(entry.parent);
        }
        apply(twinOf(entry, model), model, words);
    }
    apply(entry, model, words);
}

ModelFile read(Content& content, const Node& file, int depth) {
    file.allowKeys({"base", "scale", "shadow", "colors", "animations", "states", "parts"});
    ModelFile model;
    if (const Node& base = file["base"]) {
        // The first file has depth 0, so a chain of eight bases still loads, and a circle of them
        // ends here.
        if (depth == maxBases) base.fail("the models are each other's base");
        model = read(content, content.load("models", base.text(), base.where()), depth + 1);
    }
    model.scale = file["scale"].numberOr(model.scale);
    if (model.scale <= 0) file["scale"].fail("the scale must be above 0");
    model.shadow = file["shadow"].numberOr(model.shadow);
    model.colors = overlaid(model.colors, file["colors"]);
    // Animations replace those of the base as a whole, while colours and states are merged key by
    // key.
    if (file["animations"]) model.animations = file["animations"];
    if (file["states"]) model.states = overlaid(model.states, file["states"]);
    for (const auto& [heading, lines] : file["parts"].entries()) readPart(heading, lines, model);
    return model;
}

}  // namespace

ModelBox ModelBox::mirrored() const {
    ModelBox twin = *this;
    twin.center *= flipPlace;
    twin.tipShift *= flipPlace;
    twin.turn *= flipTurn;
    // Only a tip on the x axis changes ends; one on y or z stays where it is.
    if (tipAxis == 0) twin.tipSide = -tipSide;
    return twin;
}

ModelFile ModelFile::load(Content& content, std::string_view name, const Location& wantedAt) {
    const Node file = content.load("models", name, wantedAt);
    ModelFile model = read(content, file, 0);
    bool anyBox = false;
    for (const ModelPart& part : model.parts) {
        for (const ModelBox& box : part.boxes) {
            // This waits until all bases are read, as a file may redefine colour names that the
            // boxes of its base use.
            content.color(box.color, model.colors);
            if (box.tipColor) content.color(box.tipColor, model.colors);
            anyBox = true;
        }
    }
    if (!anyBox) file.fail("a model needs a part with a box");
    return model;
}

std::optional<int> ModelFile::partIndex(std::string_view name) const {
    const auto part = ranges::find(parts, name, &ModelPart::name);
    if (part == parts.end()) return std::nullopt;
    return static_cast<int>(part - parts.begin());
}

std::vector<Mat4> ModelFile::partMatrices(const std::vector<PartPose>& poses) const {
    const Mat4 root = glm::scale(Mat4(1), Vec3(scale * unit));
    std::vector<Mat4> matrices;
    matrices.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ModelPart& part = parts[i];
        const PartPose pose = i < poses.size() ? poses[i] : PartPose{};
        // From right to left: the pivot goes to the origin, the part is scaled and turned, and it
        // returns with its offsets added. The pose's turn comes after the turn at rest.
        const Mat4 joint =
            compose(part.pivot + part.rest.offset + pose.offset,
                    fromEuler(pose.turn) * fromEuler(part.rest.turn), pose.scale * part.rest.scale);
        const Mat4& parent = part.parent < 0 ? root : matrices[part.parent];
        matrices.push_back(parent * glm::translate(joint, -part.pivot));
    }
    return matrices;
}

Node overlaid(const Node& map, const Node& changes) {
    std::vector<Node::Entry> entries = map.entries();
    // An overridden key loses its old place and moves to the end with the other changes.
    std::erase_if(entries, [&](const Node::Entry& entry) { return bool(changes[entry.first]); });
    entries.insert(entries.end(), changes.entries().begin(), changes.entries().end());
    return Node::ofMap(std::move(entries), changes ? changes.where() : map.where());
}

}  // namespace tessaroon
