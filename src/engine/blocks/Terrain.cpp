#include "blocks/Terrain.h"

#include <glm/common.hpp>
#include <utility>

#include "base/Parallel.h"
#include "base/Ranges.h"
#include "blocks/BlockNoise.h"

namespace tessaroon {

namespace {

constexpr std::int16_t farAway = 1000;
/// Cliffs and thickets rise in square lumps this wide, which keeps their faces few and large.
constexpr int lumpSize = 3;
/// Steps from its edge at which a cliff or a thicket has its full height.
constexpr float fullSwell = 13;
/// A thicket stays low this far in, so that the trunks of its trees show.
constexpr int lowFringe = 5;
constexpr int shoreWidth = 2;
constexpr int markClearing = 2;
/// Ground further than this from a plot is left as it lies.
constexpr int plotReach = 24;

int levelsIn(float height) {
    return static_cast<int>(std::lround(height / levelHeight));
}

std::int16_t small(int value) {
    return static_cast<std::int16_t>(value);
}

/// As ColumnArea::each, but in no order. Only a large area is worth other threads.
template <class Visit>
void eachInParallel(const ColumnArea& area, Visit visit) {
    constexpr int rowsInJob = 48;
    inParallel(area.depth() / rowsInJob + 1, [&](std::size_t job) {
        const int first = area.low.z + static_cast<int>(job) * rowsInJob;
        area.within({{area.low.x, first}, {area.high.x, first + rowsInJob}}).each(visit);
    });
}

}  // namespace

Terrain::Terrain(const MapPlan& plan)
    : sites(plan.sites),
      symbols(plan.area()),
      bases(area()),
      insets(area(), farAway),
      offshore(area()),
      earths(area()),
      wallTops(area()),
      shores(area(), noShore),
      clearings(area()) {
    for (int symbol = 0; symbol < 256; ++symbol) {
        bySymbol[static_cast<std::size_t>(symbol)] = plan.legend.find(static_cast<char>(symbol));
    }
    eachInParallel(area(), [&](Column at) {
        symbols[at] = plan.surfaceAt(at).symbol;
        bases[at] = small(levelsIn(plan.heightAt(at)));
    });
    for (const Vec3 mark : plan.marks) {
        const ColumnArea clearing = ColumnArea::of(Column::under(mark)).grown(markClearing);
        clearing.within(area()).each([&](Column at) { clearings[at] = 1; });
    }
    // A lowered pond takes its banks down, and these may lower another pond.
    bases.limitSlope();
    while (settleWater()) bases.limitSlope();
    measureDistances();
    levelPlots();
    raiseAndDig();
    standSites();
}

/// Lays each body of water and its banks flat, at the lowest of them. False if all were flat.
bool Terrain::settleWater() {
    bool lowered = false;
    ColumnField<char> seen(area());
    area().each([&](Column first) {
        if (!surface(first).water || seen[first]) return;
        std::vector<Column> basin{first};
        seen[first] = 1;
        for (std::size_t done = 0; done < basin.size(); ++done) {
            if (!surface(basin[done]).water) continue;
            for (const Column next : basin[done].neighbours()) {
                if (seen.valueOr(next, 1)) continue;
                seen[next] = surface(next).water ? 1 : 0;
                basin.push_back(next);
            }
        }
        const std::int16_t lowest =
            bases[ranges::min(basin, {}, [this](Column at) { return base(at); })];
        for (const Column at : basin)
            lowered = std::exchange(bases[at], lowest) != lowest || lowered;
    });
    return lowered;
}

void Terrain::measureDistances() {
    // Water has no shallow rim along a cliff, or one could wade round it.
    area().each([&](Column at) {
        if (surface(at).water || surface(at).barrier) offshore[at] = farAway;
    });
    offshore.limitSlope();
    area().each([&](Column at) {
        for (const Column next : at.neighbours()) {
            if (symbols.valueOr(next, symbols[at]) != symbols[at]) insets[at] = 1;
        }
        if (!surface(at).water || offshore[at] != 1) return;
        ColumnArea::of(at).grown(shoreWidth).within(area()).each([&](Column bank) {
            if (ColumnArea::of(at).stepsTo(ColumnArea::of(bank)) > shoreWidth) return;
            if (!surface(bank).water && !surface(bank).barrier) shores[bank] = symbol(at);
        });
    });
    insets.limitSlope();
}

void Terrain::levelPlots() {
    std::vector<std::pair<ColumnArea, int>> plots;
    for (MapPlan::Site& site : sites) {
        if (!site.structure->plot) continue;
        site.placement.origin = glm::floor(site.placement.origin);
        const ColumnArea plot = site.placement.moved(*site.structure->plot).columns();
        int level = base(Column::under(site.placement.origin));
        const ColumnArea surroundings = plot.grown(plotReach).within(area());
        surroundings.each([&](Column at) {
            if (!surface(at).water) return;
            level = std::min(level, base(at) + std::max(0, plot.stepsTo(ColumnArea::of(at)) - 1));
        });
        for (const auto& [other, otherLevel] : plots) {
            level = std::clamp(level, otherLevel - plot.stepsTo(other),
                               otherLevel + plot.stepsTo(other));
        }
        plots.emplace_back(plot, level);
        surroundings.each([&](Column at) {
            const int steps = plot.stepsTo(ColumnArea::of(at));
            if (!surface(at).water)
                bases[at] = small(std::clamp(base(at), level - steps, level + steps));
            if (steps == 0) clearings[at] = 1;
        });
    }
}

void Terrain::raiseAndDig() {
    eachInParallel(area(), [&](Column at) {
        const MapSurface& here = surface(at);
        const int rise = here.water
                             ? -std::min<int>(offshore[at], std::max(1, levelsIn(here.depth)))
                             : swell(at, here.raise);
        earths[at] = small(base(at) + rise);
        wallTops[at] = small(earth(at) + swell(at, here.height));
    });
}

void Terrain::standSites() {
    for (MapPlan::Site& site : sites) {
        Vec3& origin = site.placement.origin;
        // Whole blocks stay whole; furniture may stand in the very middle of a cell.
        if (ranges::any_of(site.structure->boxes, &BlockBox::fitsGrid)) origin = glm::floor(origin);
        const Column at = Column::under(origin);
        origin.y = heightOf(surface(at).water && !surface(at).deck ? base(at) : floor(at));
    }
}

int Terrain::swell(Column at, Vec2 range) const {
    if (range.x == range.y) return levelsIn(range.x);
    const Column lump{(at.x - area().low.x) / lumpSize, (at.z - area().low.z) / lumpSize};
    const Column middle{std::min(area().low.x + lump.x * lumpSize + 1, area().high.x - 1),
                        std::min(area().low.z + lump.z * lumpSize + 1, area().high.z - 1)};
    const int steps = symbols[middle] == symbols[at] ? inset(middle) : 0;
    const auto inward = static_cast<float>(surface(at).wall ? (steps - lowFringe) * 2 : steps);
    const float unevenness = BlockNoise(5).smooth(middle.middle().x, middle.middle().z, 8);
    const float share = std::min(inward / fullSwell, 1.0F) * 0.8F + unevenness * 0.3F;
    // Three terraces, whose tops ignore the small steps of the land under them.
    const int levels = levelsIn(blend(range.x, range.y, std::round(share * 3) / 3));
    return levels + std::max(0, ((base(middle) + 1) & ~1) - base(at));
}

bool Terrain::barred(Column at) const {
    const MapSurface& here = surface(at);
    // One may paddle in the shallow rim of deep water.
    return here.barrier && !here.deck && !(here.water && offshore[at] == 1);
}

}  // namespace tessaroon
