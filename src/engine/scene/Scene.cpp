/*
 * Owns the tree of live objects and takes it through each frame. create() and spawn() add objects
 * at once, while loads, destructions and onStart calls are only queued and then worked off by the
 * frame phases, in the order starts, hooks, routines, destruction, loading. Components are also
 * held as raw pointers in lists by kind and by hook, which serve the finders and runHook(), so
 * destroyDoomed() must purge these before it frees an object. A load is built under its own root
 * and moved beneath `top` once complete.
 */
#include "scene/Scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

#include "base/Content.h"
#include "base/Ranges.h"
#include "scene/Blueprints.h"
#include "scene/SceneBuilder.h"
#include "scene/Scheduler.h"

namespace tessaroon {

namespace {
/// A gradual load is spread over this many frames, whatever the machine, so that runs repeat.
constexpr int gradualLoadFrames = 24;
}  // namespace

/// A scene that has been asked for. Its objects gather under a root of their own.
struct Scene::Load {
    std::string name;
    int frames;
    std::unique_ptr<Object> root;
    // Empty until the first endFrame() after the request; loadProgress() reports 0 until then.
    std::optional<SceneBuilder> builder;
};

Scene::Scene(Context& shared)
    : context(shared),
      top(std::make_unique<Object>(shared, "")),
      routines(std::make_unique<Scheduler>(shared.clock)) {
    top->activeInTree = true;
}

Scene::~Scene() = default;

bool Scene::exists(std::string_view sceneName) const {
    return context.content().has("scenes", sceneName);
}

void Scene::load(std::string sceneName) {
    beginLoad(std::move(sceneName), false);
}

bool Scene::loadGradually(std::string sceneName) {
    return beginLoad(std::move(sceneName), true);
}

// The latest request wins: assigning `pending` drops a load still being built, together with its
// root. An unknown name leaves an earlier request in place.
bool Scene::beginLoad(std::string sceneName, bool gradually) {
    if (!exists(sceneName)) {
        context.log.error(fmt::format("there is no scene '{}'", sceneName));
        return false;
    }
    pending = std::make_unique<Load>(Load{std::move(sceneName), gradually ? gradualLoadFrames : 1,
                                          std::make_unique<Object>(context, "")});
    return true;
}

float Scene::loadProgress() const {
    return pending && pending->builder ? pending->builder->progress() : 0;
}

void Scene::finishLoad() {
    for (Object* object : top->children()) {
        // doom() only records a handle, so the child list does not change during this loop.
        if (!object->kept) doom(*object);
    }
    // Taken out first, because an onDestroy below may ask for another load; that request then
    // stays in `pending` for a later endFrame().
    const std::unique_ptr<Load> load = std::move(pending);
    destroyDoomed();

    // Set after the destruction, so onDestroy hooks of the old scene still read the old name.
    loaded = load->name;
    ++loadCount;
    while (!load->root->children().empty()) {
        enlist(top->attach(load->root->children().front()->detach()));
    }
    // Refreshed once all are attached and enlisted, so no component wakes while part of the scene
    // is still missing from the tree.
    top->refresh();
    runStarts();
    destroyDoomed();
}

Object& Scene::create(std::string objectName, Object* parent) {
    Object& object =
        (parent ? *parent : *top).attach(std::make_unique<Object>(context, std::move(objectName)));
    enlist(object);
    object.refresh();
    return object;
}

// The placement is applied between add() and advance(1), so onLoad sees the object where it will
// stand. The components are enlisted before refresh() wakes them. A ContentError from advance()
// takes the half-built object out of the tree and passes on to the caller.
Object& Scene::spawn(const Prefab& prefab, const Placement& placement) {
    SceneBuilder builder(placement.parent ? *placement.parent : *top);
    Object& object = builder.add(context.service<Blueprints>().prefab(prefab.name));
    if (placement.position) object.transform().setLocalPosition(*placement.position);
    if (placement.rotation) object.transform().setLocalRotation(*placement.rotation);
    try {
        builder.advance(1);
    } catch (const ContentError&) {
        object.detach();
        throw;
    }
    enlist(object);
    object.refresh();
    return object;
}

void Scene::enlist(Component& component) {
    component.listed = true;
    // The projection reads front() of each list, which is why destroyDoomed() removes lists that
    // have become empty.
    const auto list =
        ranges::find(byType, component.kind, [](const auto& same) { return same.front()->kind; });
    (list == byType.end() ? byType.emplace_back() : *list).push_back(&component);
}

void Scene::enlist(Object& subtree) {
    for (const Object* object : subtree.subtree()) {
        for (const auto& component : object->components()) enlist(*component);
    }
}

Component* Scene::firstActive(Test test) const {
    for (const auto& list : byType) {
        // A list holds one kind, so testing its first component answers for the whole list.
        if (!test(list.front())) continue;
        for (Component* component : list) {
            if (component->object().active()) return component;
        }
    }
    return nullptr;
}

std::vector<Component*> Scene::every(Test test, Among among) const {
    std::vector<Component*> found;
    for (const auto& list : byType) {
        if (!test(list.front())) continue;
        for (Component* component : list) {
            if (among == Among::All || component->object().active()) found.push_back(component);
        }
    }
    return found;
}

// Searches depth first, a parent before its children. An inactive object is skipped with its whole
// subtree.
Handle<Object> Scene::firstWhere(const std::function<bool(const Object&)>& test) const {
    const auto search = [&test](const Object& parent, const auto& recurse) -> Object* {
        for (Object* child : parent.children()) {
            if (!child->active()) continue;
            if (Object* found = test(*child) ? child : recurse(*child, recurse)) return found;
        }
        return nullptr;
    };
    return search(*top, search);
}

Handle<Object> Scene::findNamed(std::string_view objectName) const {
    return firstWhere([objectName](const Object& object) { return object.name == objectName; });
}

Handle<Object> Scene::findTagged(std::string_view tag) const {
    return firstWhere([tag](const Object& object) { return object.hasTag(tag); });
}

Handle<Object> Scene::atPath(std::string_view path) const {
    const auto search = [path](const Object& parent, std::size_t from,
                               const auto& recurse) -> Object* {
        for (Object* child : parent.children()) {
            // Avoids building path() for children that cannot match. For "a/bc" with `from` at 2,
            // a child "b" passes this test, but its path "a/b" neither equals the whole nor, with
            // a slash added, begins it, so the search goes on.
            if (!path.substr(from).starts_with(child->name)) continue;
            const std::string own = child->path();
            if (path == own) return child;
            if (path.starts_with(own + '/')) return recurse(*child, own.size() + 1, recurse);
        }
        return nullptr;
    };
    return search(*top, 0, search);
}

std::vector<Object*> Scene::objects() const {
    std::vector<Object*> all = top->subtree();
    all.erase(all.begin());
    return all;
}

void Scene::runStarts() {
    // An onStart may queue further components. The exchange lets the inner loop run over a list
    // that no longer changes, and the outer loop repeats until none are left.
    while (!unstarted.empty()) {
        for (Component* component : std::exchange(unstarted, {})) {
            // A component that is not live leaves the queue unstarted. `started` is set before the
            // call, so one that is queued twice starts once.
            if (!component->live || std::exchange(component->started, true)) continue;
            component->guarded([component] { component->onStart(); });
            framed.push_back(component);
            stepped.push_back(component);
        }
    }
}

void Scene::runHook(std::vector<Component*>& list, void (Component::*hook)(),
                    bool Component::*wanted) {
    // Starts go first, so that a component gets onStart before its first hook. They also append to
    // `list`, which must not happen during the loop below.
    runStarts();
    for (Component* component : list) {
        if (component->live) component->guarded([=] { (component->*hook)(); });
    }
    // The default hook declines further calls, so idle components cost nothing.
    std::erase_if(list, [wanted](const Component* component) { return !(component->*wanted); });
}

void Scene::runStep() {
    runHook(stepped, &Component::onStep, &Component::wantsSteps);
}

void Scene::runFrame() {
    runHook(framed, &Component::onFrame, &Component::wantsFrames);
    routines->run();
    // Starts what the hooks and routines above have woken, still in the same frame.
    runStarts();
}

void Scene::endFrame() {
    routines->sweep();
    destroyDoomed();
    if (!pending) return;
    // Held outside `pending` while it is built, so that a faulty scene is given up.
    std::unique_ptr<Load> load = std::move(pending);
    if (!load->builder) {
        // All objects are created in this one frame; only the reading of fields and the onLoad
        // calls are spread out.
        load->builder.emplace(*load->root);
        for (const Blueprint& each : context.service<Blueprints>().scene(load->name)) {
            load->builder->add(each);
        }
    }
    const bool built = load->builder->advance(load->frames);
    // Put back for the next frame, and because finishLoad() takes the load from `pending`.
    pending = std::move(load);
    if (built) finishLoad();
}

void Scene::clear() {
    pending.reset();
    // Repeats because an onDestroy can create new objects.
    while (!top->children().empty()) {
        for (Object* object : top->children()) doom(*object);
        destroyDoomed();
    }
}

// Works in batches: what an onDestroy dooms lands in the emptied `doomed` and is handled in the
// next round. The order within a batch matters: deactivate, free the ended routines, call
// onDestroy, purge the raw pointers, and only then detach and free.
void Scene::destroyDoomed() {
    while (!doomed.empty()) {
        const std::vector<Handle<Object>> victims = std::exchange(doomed, {});
        for (const auto& victim : victims) {
            if (victim) victim->setActive(false);
        }
        routines->sweep();

        std::unordered_set<const Object*> gone;
        for (const auto& victim : victims) {
            if (!victim) continue;
            for (Object* object : victim->subtree()) {
                // If a parent and its child are both doomed, the child is met twice, and the set
                // lets its onDestroy run once.
                if (!gone.insert(object).second) continue;
                for (const auto& part : object->components()) {
                    if (part->awake) part->guarded([&part] { part->onDestroy(); });
                }
            }
        }

        const auto isGone = [&gone](const Component* part) { return gone.contains(part->owner); };
        for (auto* list : {&unstarted, &framed, &stepped}) std::erase_if(*list, isGone);
        for (auto& list : byType) std::erase_if(list, isGone);
        std::erase_if(byType, [](const auto& list) { return list.empty(); });
        for (const auto& victim : victims) {
            // A victim inside another one may already have been freed with it, so the handle is
            // tested again.
            if (victim) victim->detach();
        }
    }
}

}  // namespace tessaroon
