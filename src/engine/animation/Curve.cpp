/*
 * Reads curves from content and gives their value at a moment of a clip. A lone value becomes a
 * single key at 0, a wave becomes a middle value with a sine around it, and a map becomes keys
 * joined by an easing. read() leaves at least one key in each case, and at() relies on that.
 */
#include "animation/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/Content.h"
#include "base/Ranges.h"
#include "scene/Codec.h"

namespace tessaroon {

namespace {

// A flag counts as 1 or 0. A list of two numbers is filled up with 0 and 1, and whatever is
// neither flag, number nor such a pair is read as a colour.
Vec4 readValue(const Node& node, Content& content) {
    switch (node.kind()) {
        case Node::Kind::Flag:
            return Vec4{node.flag() ? 1.F : 0.F};
        case Node::Kind::Number:
            return Vec4{node.number()};
        case Node::Kind::List:
            if (node.items().size() == 2) return {node.vec2(), 0, 1};
            [[fallthrough]];
        default:
            return content.color(node).channels();
    }
}

}  // namespace

Curve Curve::read(const Node& node, float length, Content& content) {
    Curve curve;
    if (!node.isMap()) {
        curve.keys.push_back({0, readValue(node, content)});
        return curve;
    }
    if (node["wave"]) {
        node.allowKeys({"wave", "around", "cycles", "phase"});
        curve.keys.push_back({0, node["around"] ? readValue(node["around"], content) : Vec4{0}});
        curve.swing = readValue(node["wave"], content);
        // Cycles are counted over the clip: 2 cycles in a clip of 4 seconds make 0.5 a second.
        curve.frequency = node["cycles"].numberOr(1) / length;
        curve.phase = node["phase"].numberOr(0);
        return curve;
    }
    for (const auto& [key, value] : node.entries()) {
        if (key == "ease") {
            static constexpr std::array<std::string_view, 6> names{"smooth", "linear", "step",
                                                                   "in",     "out",    "back"};
            // The names must stand in the order of Ease.
            curve.ease = static_cast<Ease>(indexOfName(value, names));
            continue;
        }
        const float time = Node::ofScalar(key, value.where()).number();
        // at() searches the keys by time and divides by the gap between two of them, so equal
        // times are refused as well.
        if (!curve.keys.empty() && time <= curve.keys.back().time) value.fail("times must rise");
        curve.keys.push_back({time, readValue(value, content)});
        // There is nothing between off and on, so a flag makes the curve jump instead of blend.
        if (value.kind() == Node::Kind::Flag) curve.ease = Ease::Step;
    }
    if (curve.keys.empty()) node.fail("a curve needs a value");
    return curve;
}

float Curve::eased(float share) const {
    constexpr float overshoot = 1.7F;
    const float left = 1 - share;
    switch (ease) {
        case Ease::Smooth:
            return share * share * (3 - 2 * share);
        case Ease::Step:
            return 0;
        case Ease::In:
            return share * share;
        case Ease::Out:
            return 1 - left * left;
        case Ease::Back:
            // Runs past the target and comes back: a share of 0.6 gives about 1.1, and a share of
            // 1 gives exactly 1.
            return 1 - left * left * ((overshoot + 1) * left - overshoot);
        default:
            return share;
    }
}

Vec4 Curve::at(float time) const {
    if (frequency != 0) {
        const float angle = 2 * std::numbers::pi_v<float> * (time * frequency + phase);
        return keys.front().value + swing * std::sin(angle);
    }
    // Finds the first key later than `time`, so a key counts from its very moment. With keys of 0
    // at 0 s and 10 at 2 s, the time 0.5 is a share of 0.25, which Smooth turns into 0.156, giving
    // about 1.56. Outside the keys the nearest one holds.
    const auto next = ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    const float share = eased((time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * share;
}

}  // namespace tessaroon
