/*
 * Turns blueprints into objects in two stages. add() makes a whole tree with its components and
 * notes their unread fields in `unset`; advance() then goes through that list twice, first reading
 * fields, then calling onLoad. The add() calls must precede the first advance(), since the meaning
 * of a job number depends on the size of the list.
 */
#include "scene/SceneBuilder.h"

#include <fmt/core.h>

#include "scene/Blueprints.h"
#include "scene/Faults.h"
#include "scene/Registry.h"

namespace tessaroon {

template <class Action>
void SceneBuilder::attempt(Action action) {
    faults ? faults->attempt(action) : action();
}

Object& SceneBuilder::add(const Blueprint& blueprint, Object& parent) {
    auto made = std::make_unique<Object>(parent.context(), blueprint.name);
    Object& object = *made;
    object.tag = blueprint.tag;
    object.switchedOn = blueprint.active;
    Transform& transform = object.transform();
    transform.location = blueprint.where;
    transform.setLocalPosition(blueprint.at);
    transform.setLocalRotation(fromEuler(blueprint.turn));
    transform.setLocalScale(blueprint.scale);

    for (const Node::Entry& entry : blueprint.components) {
        attempt([&] {
            const auto& [name, fields] = entry;
            const ComponentType* type = object.context().registry().named(name);
            if (!type) fields.fail(fmt::format("unknown component '{}'", name));
            Component& component = object.attach(*type);
            component.location = fields.where();
            unset.push_back({&component, fields});
        });
    }
    for (const Blueprint& child : blueprint.children) add(child, object);
    return parent.attach(std::move(made));  // Last, so that a faulty object leaves nothing behind.
}

bool SceneBuilder::advance(int slices) {
    // The added 1 makes up for the division rounding down, so `slices` calls suffice: 20 jobs in
    // 24 slices give 0 + 1 per call and are done after 20. Without components the first call
    // returns true.
    const std::size_t end = std::min(jobs(), jobsDone + jobs() / slices + 1);
    for (; jobsDone < end; ++jobsDone) {
        // With 3 components, jobs 0 to 2 read fields and jobs 3 to 5 call onLoad on the same
        // three.
        const Unset& next = unset[jobsDone % unset.size()];
        Component& component = *next.component;
        attempt([&] {
            if (jobsDone >= unset.size()) {
                component.guarded([&component] { component.onLoad(); });
            } else {
                component.type().read(ComponentType::holderOf(component), next.fields,
                                      component.object());
            }
        });
    }
    return jobsDone == jobs();
}

float SceneBuilder::progress() const {
    return unset.empty() ? 1 : static_cast<float>(jobsDone) / static_cast<float>(jobs());
}

}  // namespace tessaroon
