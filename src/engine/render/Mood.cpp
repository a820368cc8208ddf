/*
 * Builds a mood from nested files and maps, each laid over its base, and turns it into the
 * Lighting that shaders read. A mood without a base starts from the defaults of Mood, and blend
 * mixes two finished ones.
 */
#include "render/Mood.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "base/Content.h"

namespace tessaroon {
namespace {

constexpr int maxBases = 8;

constexpr std::pair<const char*, Color Mood::*> colorKeys[] = {
    {"zenith", &Mood::zenith}, {"horizon", &Mood::horizon}, {"cloud", &Mood::cloud},
    {"sun", &Mood::sun},       {"ambient", &Mood::ambient}, {"bounce", &Mood::bounce}};

Mood readMood(Content& content, const Node& node, int depth) {
    // Only following a name into a file adds to the depth, so files that name each other in a
    // circle end here instead of recursing for ever.
    if (depth > maxBases) node.fail("the moods are each other's base");
    if (!node) return {};
    if (node.isScalar()) {
        return readMood(content, content.load("moods", node.text(), node.where()), depth + 1);
    }
    node.allowKeys({"base", "zenith", "horizon", "cloud", "sun", "ambient", "bounce", "sunAt",
                    "haze", "clouds", "enclosed"});
    Mood mood = readMood(content, node["base"], depth);
    for (const auto& [key, color] : colorKeys) {
        if (node[key]) mood.*color = content.color(node[key]);
    }
    if (node["sunAt"]) mood.sunAt = node["sunAt"].vec2();
    if (node["haze"]) mood.haze = node["haze"].vec2();
    // Tested after the base is merged in, so a map that changes only one part of the haze is still
    // held against the other.
    if (mood.haze.y <= std::max(mood.haze.x, 1.0F)) node.fail("the haze must end after it begins");
    mood.clouds = node["clouds"].numberOr(mood.clouds);
    mood.enclosed = node["enclosed"].flagOr(mood.enclosed);
    return mood;
}

}  // namespace

Mood Mood::read(Content& content, const Node& node) {
    return readMood(content, node, 0);
}

// The default of 50 and 220 degrees gives about (-0.41, 0.77, -0.49), nearly the toSun that
// Lighting starts with.
Vec3 Mood::toSun() const {
    return fromEuler({-sunAt.x, sunAt.y, 0}) * axes::forward;
}

Lighting Mood::lighting(float range) const {
    return {.toSun = Vec4(toSun(), 0),
            .sunLight = sun.channels(),
            .skyLight = ambient.channels(),
            .groundLight = bounce.channels(),
            .hazeColor = horizon.channels(),
            .hazeStart = std::min(haze.x, range * 0.8F),
            .hazeEnd = range,
            .fogDensity = fogDensity};
}

// `enclosed` has no halfway, so it stays that of `from` even at a share of 1.
Mood blend(const Mood& from, const Mood& to, float share) {
    Mood mood = from;
    for (const auto& [key, color] : colorKeys) mood.*color = blend(from.*color, to.*color, share);
    mood.sunAt = blend(from.sunAt, to.sunAt, share);
    mood.haze = blend(from.haze, to.haze, share);
    mood.clouds = blend(from.clouds, to.clouds, share);
    mood.fogDensity = blend(from.fogDensity, to.fogDensity, share);
    return mood;
}

}  // namespace tessaroon
