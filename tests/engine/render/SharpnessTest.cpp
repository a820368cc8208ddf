#include "render/Sharpness.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace tessaroon {
namespace {

constexpr double refresh = 1.0 / 60;

/// Frames that cost `fixed` seconds and `full` more at the whole scale, shown at the screen's
/// refresh, so that a frame that is a little too long takes two.
struct Load {
    double fixed;
    double full;
    double cost(float scale) const { return fixed + full * scale * scale; }
};

struct Played {
    double keptShare = 0;  // of the frames in the last `judged` seconds
    float least = 1;
    float typical = 1;  // the median scale
    int changes = 0;    // of the scale, in the last `judged` seconds
};

/// Plays `seconds` under the load that `at` gives at each time, and judges the last `judged`.
/// Each frame costs up to `jitter` more or less than the load says, by chance.
Played play(Sharpness& sharpness, double seconds, double judged,
            const std::function<Load(double)>& at, double jitter = 0) {
    const Sharpness::Bounds bounds{0.4F, 1};
    Played played;
    float scale = bounds.most;
    std::vector<float> scales;
    int kept = 0;
    std::minstd_rand chance(7);
    std::uniform_real_distribution<double> share(1 - jitter, 1 + jitter);
    for (double now = 0; now < seconds;) {
        const double cost = at(now).cost(scale) * share(chance);
        const double took = std::ceil(cost / refresh - 1e-6) * refresh;
        now += took;
        const float was = scale;
        scale = sharpness.follow(took, bounds);
        if (now < seconds - judged) continue;
        scales.push_back(scale);
        kept += took < refresh * 1.01 ? 1 : 0;
        played.changes += scale != was ? 1 : 0;
        played.least = std::min(played.least, scale);
    }
    played.keptShare = static_cast<double>(kept) / static_cast<double>(scales.size());
    std::nth_element(scales.begin(), scales.begin() + std::ssize(scales) / 2, scales.end());
    played.typical = scales[scales.size() / 2];
    return played;
}

TEST(Sharpness, SettlesOnTheFinestScaleThatKeepsTheRate) {
    const struct {
        Load load;
        double kept;   // the share of frames that keep to the rate, at least
        float least;   // the coarsest scale chosen, at least
        float finest;  // the scale mostly chosen, at most
    } cases[] = {
        {{0.002, 0.008}, 1, 1, 1},            // light: the whole scale throughout
        {{0.004, 0.040}, 0.9, 0.45F, 0.58F},  // heavy: about sqrt(12.7 / 40)
        {{0.002, 0.080}, 0.9, 0.40F, 0.40F},  // heavier: as coarse as allowed
        {{0.030, 0.040}, 0, 0.40F, 0.40F},    // beyond help: as coarse as allowed
        {{0.001, 0.500}, 0, 0.40F, 0.40F},    // frames as long as a pause, which all are
    };
    for (const auto& c : cases) {
        Sharpness sharpness;
        const Played played = play(sharpness, 60, 40, [&](double) { return c.load; });
        EXPECT_GE(played.keptShare, c.kept) << c.load.full;
        EXPECT_GE(played.least, c.least) << c.load.full;
        EXPECT_LE(played.typical, c.finest) << c.load.full;
    }
}

TEST(Sharpness, HoldsTheRateWhereFramesVaryWithoutHunting) {
    // Frames that cost 30% more or less by chance: the scale that keeps their median within the
    // budget misses it in one frame out of three, so a median alone would settle on too fine a
    // scale, and a scale found too fine must not be tried again and again.
    const struct {
        Load load;
        float coarsest;  // the scale mostly chosen, at least
        float finest;    // and at most: the finest whose dearest frames keep to the rate
    } cases[] = {
        {{0.002, 0.014}, 0.7F, 0.88F},
        {{0.004, 0.040}, 0.4F, 0.47F},
    };
    for (const auto& c : cases) {
        Sharpness sharpness;
        const Played played = play(
            sharpness, 240, 200, [&](double) { return c.load; }, 0.3);
        EXPECT_GE(played.keptShare, 0.97) << c.load.full;
        EXPECT_GE(played.typical, c.coarsest) << c.load.full;
        EXPECT_LE(played.typical, c.finest) << c.load.full;
        EXPECT_LE(played.changes, 12) << c.load.full;
    }
}

TEST(Sharpness, ComesBackWhenTheLoadLiftsAndIgnoresPauses) {
    Sharpness sharpness;
    const Load heavy{0.004, 0.040};
    const Load light{0.002, 0.008};
    play(sharpness, 30, 5, [&](double) { return heavy; });
    const Played later = play(sharpness, 60, 10, [&](double) { return light; });
    EXPECT_EQ(later.least, 1);
    // A scene that loads for a second now and then is no reason to draw coarser.
    const Played loading = play(sharpness, 30, 30, [&](double now) {
        return std::fmod(now, 5) < 0.02 ? Load{1, 0} : light;
    });
    EXPECT_EQ(loading.least, 1);
    // Nor are two frames a second that run long whatever the pixels, such as a save being kept.
    const Played hiccups = play(sharpness, 30, 30, [&](double now) {
        return std::fmod(now, 1) < 0.09 ? Load{0.04, 0} : light;
    });
    EXPECT_EQ(hiccups.least, 1);
}

TEST(Sharpness, StaysWithinBoundsThatChange) {
    Sharpness sharpness;
    EXPECT_EQ(sharpness.follow(refresh, {0.5F, 0.8F}), 0.8F);
    EXPECT_EQ(sharpness.follow(refresh, {0.3F, 0.6F}), 0.6F);
    EXPECT_EQ(sharpness.follow(refresh, {0.7F, 0.6F}), 0.6F);
}

}  // namespace
}  // namespace tessaroon
