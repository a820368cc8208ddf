/*
 * Chooses the views that the benchmarks draw, all from points beside the scene's models. One
 * search ranks views by triangles and then times the few best; the tour goes from point to point,
 * always to the nearest left.
 */
#include "Views.h"

#include <algorithm>
#include <cmath>

#include "Measure.h"
#include "base/Ranges.h"
#include "render/Model.h"
#include "scene/Scene.h"

namespace tessaroon {
namespace {

/// The eye of someone beside each model, but no two close together. None without a player.
std::vector<Vec3> standpoints(Driver& game) {
    constexpr float eyeHeight = 1.6F;
    constexpr float apart = 4;
    std::vector<Vec3> eyes;
    if (!game.context().scene().findTagged("Player")) return eyes;
    for (const auto& model : game.context().scene().findAll<Model>()) {
        const Vec3 eye = model->transform().position() + axes::up * eyeHeight;
        const auto close = [&](Vec3 other) { return glm::distance(eye, other) < apart; };
        // The first model in a crowd wins: a later one within 4 of an eye already kept adds none.
        if (ranges::none_of(eyes, close)) eyes.push_back(eye);
    }
    return eyes;
}

Vec3 wayAt(float yaw) {
    return fromEuler(yaw * axes::up) * axes::forward;
}

double typicalCost(Driver& game, const Outlook& view) {
    std::vector<double> costs(9);
    for (double& cost : costs) cost = costOf([&] { game.draw(1, view); }).wall;
    // Index 4 of the nine sorted costs, so one stalled frame does not decide.
    return percentile(costs, 0.5);
}

}  // namespace

Outlook heaviestView(Driver& game) {
    constexpr std::size_t finalists = 8;
    std::vector<std::pair<double, Outlook>> weighed{{0, std::nullopt}};
    for (const Vec3 eye : standpoints(game)) {
        for (const float yaw : {0.F, 60.F, 120.F, 180.F, 240.F, 300.F}) {
            const Viewpoint view{eye + wayAt(yaw), eye + wayAt(yaw) * 2.F};
            weighed.emplace_back(game.draw(1, view), view);
        }
    }
    const auto heavierFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
    // The game's own view stays in front, out of the sort with its weight of 0, so the cut to
    // eight keeps it and at most seven others.
    std::stable_sort(weighed.begin() + 1, weighed.end(), heavierFirst);
    weighed.resize(std::min(weighed.size(), finalists));
    // From here on the weight is milliseconds, not triangles.
    for (auto& [weight, view] : weighed) weight = typicalCost(game, view);
    // The order puts the heavier first, so its minimum is the slowest view.
    return ranges::min(weighed, heavierFirst).second;
}

std::vector<Outlook> tourOf(Driver& game, int frames) {
    constexpr float stride = 0.25F;
    constexpr float glance = 70;
    std::vector<Vec3> left = standpoints(game);
    std::vector<Outlook> tour;
    Vec3 eye = game.state().player.value();
    // The tour is shorter than asked if the points run out.
    while (std::ssize(tour) < frames && !left.empty()) {
        const auto next =
            ranges::min_element(left, {}, [&](Vec3 stop) { return glm::distance(eye, stop); });
        const Vec3 way = *next - eye;
        // A point within one stride counts as reached and gives no view. This also keeps normalize
        // from a way of length zero.
        if (glm::length(way) < stride) {
            left.erase(next);
            continue;
        }
        eye += glm::normalize(way) * stride;
        // A full swing to both sides takes 2π × 30, about 188 frames.
        const float aside = glance * std::sin(static_cast<float>(tour.size()) / 30);
        tour.emplace_back(
            Viewpoint{eye, eye + wayAt(glm::degrees(std::atan2(way.x, way.z)) + aside)});
    }
    return tour;
}

}  // namespace tessaroon
