/*
 * Searches each outdoor scene for places that a walker can drop into but not leave. Ground
 * simulates steps from the starting points and builds a graph of cells, then follows its edges
 * backwards from the starts. A cell that this second pass misses is a pit, and the test reports
 * its coordinates.
 */
#include <fmt/core.h>

#include <map>
#include <numeric>

#include "physics/Physics.h"
#include "physics/Stride.h"
#include "physics/WalkingBody.h"
#include "support/PlayTest.h"
#include "world/CaveTrigger.h"
#include "world/MovePlayer.h"

namespace tessaroon {
namespace {

constexpr float cell = 0.5F;  ///< Less than a walker's width, so that crevices are found.

/// All the ground that a walker can get to from some starting points, drops included, as a graph
/// with a node for each cell.
class Ground {
public:
    Ground(const CollisionWorld& solids, const std::vector<Vec3>& starts) : world(solids) {
        for (const Vec3 start : starts) {
            Stride stride{world, start};
            stride.settle();
            nodeUnder(stride);
        }
        // Counted from the nodes and not from the given starts, since two starts in one cell share
        // a node. The starts hold the lowest indices, which markWaysBack() relies on.
        const std::size_t startCount = nodes.size();
        // The list grows during the loop, so it goes by index and ends once no step finds a new
        // cell.
        for (std::size_t from = 0; from < nodes.size(); ++from) stepOutOf(from);
        markWaysBack(startCount);
    }

    /// A place from which no starting point can be reached again.
    std::optional<Vec3> pit() const {
        for (const Spot& spot : nodes) {
            if (!spot.leadsBack) return spot.feet;
        }
        return std::nullopt;
    }

private:
    struct Spot {
        Vec3 feet;
        // Edges are kept in reverse, as indices of the nodes from which this one can be entered.
        std::vector<std::size_t> enteredFrom;
        bool leadsBack = false;
    };

    std::size_t nodeUnder(Stride& stride) {
        constexpr int longestFall = 500;
        // Lets the walker drop until he lands, for 500 steps at most, so that a bottomless fall
        // ends too.
        for (int step = 0; step < longestFall && !stride.grounded; ++step)
            stride.advance(Clock::stepLength);
        // Rounding down keeps cells even across zero: feet at x 1.3 fall in cell 2, and feet at x
        // -0.2 in cell -1, not 0.
        const glm::ivec3 at = glm::floor(stride.feet / cell);
        // The size before the push is the index the new node will get. A known cell keeps its
        // first node and feet.
        const auto [known, isNew] = index.try_emplace({at.x, at.y, at.z}, nodes.size());
        if (isNew) nodes.push_back({stride.feet});
        return known->second;
    }

    void stepOutOf(std::size_t from) {
        for (const Vec3 way : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
            Stride stride{world, nodes[from].feet, Vec3{0}, true};
            // Aims at the middle of the next cell, so that offsets do not add up. From x 1.3
            // towards +x the target is (2 + 0.5 + 1) * 0.5 = 1.75, a step of 0.45.
            stride.walk((glm::floor(stride.feet / cell) + 0.5F + way) * cell - stride.feet);
            // Has to be read before nodeUnder() lets him fall. Ground kept underfoot makes the
            // step count both ways, a drop only downwards.
            const bool reversible = stride.grounded;
            const std::size_t to = nodeUnder(stride);
            if (reversible) nodes[from].enteredFrom.push_back(to);
            nodes[to].enteredFrom.push_back(from);
        }
    }

    void markWaysBack(std::size_t startCount) {
        std::vector<std::size_t> open(startCount);
        std::iota(open.begin(), open.end(), 0);
        while (!open.empty()) {
            Spot& spot = nodes[open.back()];
            open.pop_back();
            // Marks and tests at once, so a spot entered from several sides is expanded once and
            // loops come to an end.
            if (std::exchange(spot.leadsBack, true)) continue;
            open.insert(open.end(), spot.enteredFrom.begin(), spot.enteredFrom.end());
        }
    }

    const CollisionWorld& world;
    std::vector<Spot> nodes;
    std::map<std::array<int, 3>, std::size_t> index;
};

class Pits : public PlayTest, public testing::WithParamInterface<const char*> {};

// The player's position is saved, so one drop with no way back up would end his journey.
TEST_P(Pits, NoDropIsWithoutAWayBack) {
    game->set("plain", "Badge1", 1);
    game->set("plain", "Debris1", 1);
    game->load(GetParam());
    game->wait(1);

    std::vector<Vec3> starts{playerPosition()};
    for (const auto& door : scene().findAll<MovePlayer>()) {
        // Doors without a destination add no new ground.
        if (door->Destination) starts.push_back(door->Destination->position());
    }
    for (const auto& passage : scene().findAll<CaveTrigger>())
        starts.push_back(passage->GoToSpot->position());
    // The positions are those of body origins, whereas a stride starts from the feet.
    for (Vec3& start : starts) start.y -= WalkingBody::originHeight;

    const Ground ground(game->context().service<Physics>().world(), starts);
    if (const auto pit = ground.pit())
        ADD_FAILURE() << fmt::format("no way back from [{}, {}, {}]", pit->x, pit->y, pit->z);
}

INSTANTIATE_TEST_SUITE_P(OnFoot, Pits,
                         testing::Values("Outside", "Outside2", "Outside3", "Outside4",
                                         "Outside5"));

}  // namespace
}  // namespace tessaroon
