/*
 * Tests how a placed trainer is set up and adds a fault for each mistake in its name, team or
 * levels. A fault does not stop the check, so one pass can report several. The names met so far
 * are kept in a shared service, since a clash can lie in another scene.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/Ranges.h"
#include "battle/Rival.h"
#include "battle/Trainer.h"
#include "creatures/Species.h"
#include "scene/Context.h"
#include "scene/Faults.h"
#include "scene/Object.h"

namespace tessaroon {
namespace {

/// Those that the content check has met so far, in all scenes.
struct CheckedTrainers {
    std::map<std::string, Handle<Object>> byName;
};

}  // namespace

void Trainer::validate(Faults& faults) const {
    const auto fault = [&](std::string_view what) {
        faults.add(transform().where(), fmt::format("trainer '{}' {}", object().name, what));
    };
    const Handle<Object> self = object();
    // emplace leaves an existing entry alone, so a trainer that is checked again finds itself here
    // and passes.
    if (service<CheckedTrainers>().byName.emplace(self->name, self).first->second != self) {
        fault("shares its object name, under which it is stored as beaten, with another");
    }
    if (EnemySlot.front().empty()) fault("has no first creature");
    for (std::size_t i = 0; i < EnemySlot.size(); ++i) {
        const std::string& species = EnemySlot[i];
        if (species.empty()) continue;
        // A team of A, empty, empty, D gets this fault once, at D, because empty slots are skipped
        // above.
        if (i > 0 && EnemySlot[i - 1].empty()) fault("has a gap in its team");
        if (!speciesCan(species, Species::Trainer))
            fault(fmt::format("has '{}', which has no row for trainers", species));
        if (SlotLevel[i] < 1) fault(fmt::format("gives '{}' no level", species));
        const bool alsoOpens = i > 0 && isRival() && rivalMayOpenWith(self->name, species);
        if (alsoOpens || ranges::count(EnemySlot, species) > 1) {
            fault(fmt::format("repeats '{}'", species));
        }
    }
}

}  // namespace tessaroon
