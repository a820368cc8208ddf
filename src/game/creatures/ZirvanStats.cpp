#include "creatures/ZirvanStats.h"

#include <fmt/core.h>

#include "creatures/Species.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void ZirvanStats::describe(Schema<ZirvanStats>& /*schema*/) {}

ZirvanStats& ZirvanStats::Instance() {
    Scene& scene = Context::current().scene();
    const Handle<ZirvanStats> instance = scene.find<ZirvanStats>();
    return instance ? *instance : scene.create("Stats").add<ZirvanStats>();
}

void ZirvanStats::onWake() {
    object().keepAcrossScenes();
}

int ZirvanStats::MaxHealth(std::string_view zrv, int level) {
    const Species* species = findSpecies(zrv);
    return species ? species->healedHealthAt(level) : 0;
}

int ZirvanStats::MaxXp(int i) {
    return experienceToLeave(i);
}

void ZirvanStats::FastForwardToggle() {
    Context& context = Context::current();
    context.clock.scale = context.clock.scale == 1 ? 2 : 1;
    context.log.info(fmt::format("Time : {}", context.clock.scale));
}

}  // namespace tessaroon
