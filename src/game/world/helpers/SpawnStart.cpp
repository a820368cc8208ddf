/*
 * Starts one routine that works through five prefab slots in order.
 */
#include "world/helpers/SpawnStart.h"

#include <array>

#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void SpawnStart::describe(Schema<SpawnStart>& schema) {
    schema.field("one", &SpawnStart::one);
    schema.field("two", &SpawnStart::two);
    schema.field("three", &SpawnStart::three);
    schema.field("four", &SpawnStart::four);
    schema.field("five", &SpawnStart::five);
}

void SpawnStart::onStart() {
    start(spawnAll());
}

// An empty slot still takes its second, so the others keep their times: `three` comes two seconds
// after the first slot, whether or not `two` is set.
Routine SpawnStart::spawnAll() {
    const std::array prefabs{one, two, three, four, five};
    for (const Prefab& prefab : prefabs) {
        if (prefab) scene().spawn(prefab);
        co_await 1s;
    }
}

}  // namespace tessaroon
