/*
 * Maintains the object tree and runs the components on it. Structural changes pass through attach
 * and detach, which hand ownership between parents, and setParent then calls refresh to bring
 * activity up to date. refresh first settles the flags of a whole subtree and only then lets
 * components react. Name lookups share one breadth-first search, which resolve widens outwards
 * from the object. Calls into components walk the parts by index, because a callback may add more.
 */
#include "scene/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Ranges.h"
#include "scene/Registry.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace tessaroon {

Object::Object(Context& context, std::string objectName)
    : name(std::move(objectName)), shared(context) {
    // The Transform has to be the first part, since transform() casts parts.front() without a
    // check.
    attach(context.registry().of(typeid(Transform)));
}

// Each detach() returns the owner of a child, which dies at once and takes its subtree along.
// Parts then go last to first, so the Transform outlives the other components.
Object::~Object() {
    while (!below.empty()) below.back()->detach();
    while (!parts.empty()) parts.pop_back();
}

std::string Object::path() const {
    int rank = 1;
    if (above) {
        // Counts the namesakes before this one: among Crate, Lamp, Crate, the last gets rank 2 and
        // reads "Crate[2]", while the first stays "Crate".
        for (const Object* sibling : above->below) {
            if (sibling == this) break;
            if (sibling->name == name) ++rank;
        }
    }
    const std::string own = rank == 1 ? name : fmt::format("{}[{}]", name, rank);
    return parent() ? parent()->path() + "/" + own : own;
}

void Object::setActive(bool on) {
    if (std::exchange(switchedOn, on) != on) refresh();
}

// Works in two passes so that a component that wakes sees the final activity of the entire
// subtree, not a half-updated one.
void Object::refresh() {
    std::vector<Object*> changed;
    const auto update = [&changed](Object& object, const auto& recurse) -> void {
        const bool active = object.switchedOn && object.above && object.above->activeInTree;
        // An object whose activity stays the same can't alter that of its children, so the walk
        // stops here.
        if (active == object.activeInTree) return;
        object.activeInTree = active;
        if (!active) ++object.deactivations;
        changed.push_back(&object);
        for (Object* child : object.below) recurse(*child, recurse);
    };
    if (above) {
        update(*this, update);
    } else {
        // An object without a parent would always compute as inactive, so for the hidden root the
        // update starts at its children.
        for (Object* top : below) update(*top, update);
    }
    for (Object* object : changed) {
        // NOLINTNEXTLINE(modernize-loop-convert): a component may add another as it wakes.
        for (std::size_t i = 0; i < object->parts.size(); ++i) object->parts[i]->settle();
    }
}

void Object::destroy() {
    shared.scene().doom(*this);
}

void Object::destroyAfter(Seconds delay) {
    shared.scene().scheduler().schedule(transform(), delay, 0s, [this] { destroy(); });
}

void Object::keepAcrossScenes() {
    if (parent()) setParent(nullptr);
    kept = true;
}

Handle<Object> Object::child(std::size_t index) const {
    return index < below.size() ? below[index] : nullptr;
}

Handle<Object> Object::child(std::string_view childName) const {
    const auto found = ranges::find(below, childName, &Object::name);
    return found == below.end() ? nullptr : *found;
}

Handle<Object> Object::descendant(std::string_view descendantName) const {
    return nearest(descendantName, nullptr);
}

// Searches level by level, so a shallow match wins over a deep one and siblings are taken in
// order. The subtree of `except` is skipped, but `except` itself can still match by name.
Object* Object::nearest(std::string_view wanted, const Object* except) const {
    std::vector<const Object*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Object* child : queue[i]->below) {
            if (child->name == wanted) return child;
            if (child != except && !child->below.empty()) queue.push_back(child);
        }
    }
    return nullptr;
}

// The first step picks a starting object: "." is this one, ".." the parent, an empty step (a
// leading "/") the hidden root, and another name is searched for. Later steps search all levels
// below the object found so far, and only ".." is special among them.
Object* Object::resolve(std::string_view reference) {
    const std::string_view first = reference.substr(0, reference.find('/'));
    Object* found = nullptr;
    if (first == "." || first == "..") {
        found = first == "." ? this : parent();
    } else if (first.empty()) {
        for (found = this; found->above;) found = found->above;
        if (reference.size() < 2) return nullptr;
    } else {
        const Object* searched = nullptr;
        // Looks below this object, then below each ancestor in turn, leaving out the branch
        // already searched. The closest scope that has a match wins.
        for (Object* scope = this; scope && !found; searched = scope, scope = scope->above) {
            found = scope->nearest(first, searched);
        }
    }
    for (std::string_view rest = reference.substr(first.size()); found && !rest.empty();) {
        // `rest` starts with a slash here. From "/Arm/Hand" the find gives 4, so the step is the 3
        // characters "Arm" and "/Hand" remains. On the last step npos makes the length run to the
        // end.
        const std::string_view step = rest.substr(1, rest.find('/', 1) - 1);
        found = step == ".." ? found->parent() : found->nearest(step, nullptr);
        rest.remove_prefix(step.size() + 1);
    }
    return found;
}

std::vector<Object*> Object::subtree() {
    std::vector<Object*> all;
    for (std::vector<Object*> stack{this}; !stack.empty();) {
        const Object* next = all.emplace_back(stack.back());
        stack.pop_back();
        // Children are pushed in reverse, so the first child is popped first and the result keeps
        // sibling order.
        stack.insert(stack.end(), next->below.rbegin(), next->below.rend());
    }
    return all;
}

void Object::setParent(Object* parent, Keep keep) {
    // The world pose must be read before the move, as it depends on the old ancestors.
    const Transform::Pose pose = transform().world();
    (parent ? *parent : shared.scene().root()).attach(detach());
    if (keep == Keep::WorldPose) {
        transform().setPosition(pose.position);
        transform().setRotation(pose.rotation);
        // Only the local scale can be set, so the parent's is divided out: a world scale of 3
        // under a parent of scale 2 becomes 1.5.
        transform().setLocalScale(parent ? pose.scale / parent->transform().scale() : pose.scale);
    }
    refresh();
}

Object& Object::attach(std::unique_ptr<Object> child) {
    child->above = this;
    child->transform().markChanged();
    return *below.emplace_back(child.release());
}

// Needs a parent. The caller receives sole ownership, so dropping the result destroys the object.
std::unique_ptr<Object> Object::detach() {
    std::erase(std::exchange(above, nullptr)->below, this);
    return std::unique_ptr<Object>(this);
}

Component* Object::component(std::string_view typeName) const {
    for (const auto& part : parts) {
        if (part->type().name() == typeName) return part.get();
    }
    return nullptr;
}

Component& Object::attach(const ComponentType& type) {
    Component& added = *parts.emplace_back(type.make());
    // These are set after make() returns, so a component's constructor can't rely on them; onLoad
    // is the first hook that can.
    added.owner = this;
    added.shared = &shared;
    added.kind = &type;
    return added;
}

Component& Object::add(const std::type_info& type) {
    Component& added = attach(shared.registry().of(type));
    if (transform().listed) shared.scene().enlist(added);
    added.onLoad();
    added.settle();
    return added;
}

Component* Object::receiverOf(std::string_view method) const {
    for (const auto& part : parts) {
        if (part->type().method(method)) return part.get();
    }
    return nullptr;
}

void Object::send(std::string_view method, const Argument& argument) {
    if (!receiverOf(method)) {
        return shared.log.error(fmt::format("nothing on {} answers '{}'", path(), method));
    }
    // NOLINTNEXTLINE(modernize-loop-convert): a component may add another meanwhile.
    for (std::size_t i = 0, count = parts.size(); i < count; ++i) {
        Component& part = *parts[i];
        if (const Method* found = part.type().method(method)) {
            part.guarded([&] { found->call(part, argument); });
        }
    }
}

void Object::report(Contact contact, Object& other) {
    // The order must match the enumerators of Contact, whose value is the index.
    static constexpr std::array hooks{&Component::onTriggerEnter, &Component::onTriggerStay,
                                      &Component::onTriggerExit, &Component::onCollision};
    const auto hook = hooks.at(static_cast<std::size_t>(contact));
    // NOLINTNEXTLINE(modernize-loop-convert): a component may add another meanwhile.
    for (std::size_t i = 0, count = parts.size(); i < count; ++i) {
        Component& part = *parts[i];
        // Tested right before each call, since an earlier hook may have stopped a later component.
        if (part.running()) part.guarded([&] { (part.*hook)(other); });
    }
}

}  // namespace tessaroon
