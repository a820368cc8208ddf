/*
 * Turns scene and prefab files into trees of blueprints by mutual recursion. `expand` repeats or
 * drops an entry, `make` builds one object from it, `instance` supplies the prefab beneath, and
 * `apply` writes the entry's own keys over that and expands its children. `scene` and `prefab` are
 * the ways in, and both call `startReading` first, because the recursion shares `opened` and
 * `expanded`. Parsed files and finished default prefabs are kept for later requests.
 */
#include "scene/Blueprints.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Content.h"
#include "base/Ranges.h"
#include "scene/Context.h"
#include "scene/Parameters.h"

namespace tessaroon {

namespace {

Node without(const Node& map, std::string_view key) {
    std::vector<Node::Entry> entries = map.entries();
    std::erase_if(entries, [key](const Node::Entry& entry) { return entry.first == key; });
    return Node::ofMap(std::move(entries), map.where());
}

const Node* valueIfWritten(const Node& map, std::string_view key) {
    // A key written without a value gives a pointer to an empty node, an absent key gives null.
    // `expand` treats the two differently for "if".
    const auto found = ranges::find(map.entries(), key, &Node::Entry::first);
    return found == map.entries().end() ? nullptr : &found->second;
}

bool isFalse(const Node& node) {
    return node.kind() == Node::Kind::Flag && !node.flag();
}

/// Adds a component, or writes the given fields over those it has. `false` removes it.
void mergeComponent(Blueprint& blueprint, const std::string& type, const Node& fields) {
    auto& components = blueprint.components;
    const auto existing = ranges::find(components, type, &Node::Entry::first);
    // Removing a component that the object lacks does nothing.
    if (isFalse(fields)) {
        if (existing != components.end()) components.erase(existing);
    } else if (existing == components.end()) {
        components.emplace_back(type, fields);
    } else {
        std::vector<Node::Entry> merged = existing->second.entries();
        for (const Node::Entry& field : fields.entries()) {
            const auto old = ranges::find(merged, field.first, &Node::Entry::first);
            if (old == merged.end()) {
                // A field written without a value keeps what the prefab gave it. With {speed: 2,
                // loop: true} below and {speed: 5, loop: } on top, the result is {speed: 5, loop:
                // true}.
                merged.push_back(field);
            } else if (field.second) {
                *old = field;
            }
        }
        existing->second = Node::ofMap(std::move(merged), fields.where());
    }
}

/// Each name of the path is the nearest descendant so named of the one before.
Blueprint* descendant(Blueprint& from, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The queue makes the search go level by level, so a child is found before a grandchild of the
    // same name. The first match is final: if the rest of the path is not below it, the result is
    // null, even when another object of that name would fit.
    std::vector<Blueprint*> queue{&from};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Blueprint& child : queue[i]->children) {
            if (child.name == name) {
                return name == path ? &child : descendant(child, path.substr(name.size() + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// False if the key is not one of an object's own.
bool applyProperty(const std::string& key, const Node& value, Blueprint& blueprint) {
    if (key == "name") {
        blueprint.name = value.textOr(blueprint.name);
        // `descendant` splits paths at '/', so a name that held one could never be reached.
        if (blueprint.name.find('/') != std::string::npos) value.fail("a name cannot hold '/'");
    } else if (key == "tag") {
        blueprint.tag = value.textOr(blueprint.tag);
    } else if (key == "active") {
        blueprint.active = value.flagOr(blueprint.active);
    } else if (key == "at") {
        blueprint.at = value.vec3Or(blueprint.at);
    } else if (key == "turn") {
        // A single number is a turn about the up axis: 90 becomes 90 * axes::up.
        blueprint.turn =
            value.isNumber() ? value.number() * axes::up : value.vec3Or(blueprint.turn);
    } else if (key == "scale") {
        blueprint.scale = value.isNumber() ? Vec3{value.number()} : value.vec3Or(blueprint.scale);
    } else {
        // These keys are handled in `make`, `expand` and `apply`. A key that gets false here is
        // taken for a component type.
        return key == "prefab" || key == "with" || key == "if" || key == "change";
    }
    return true;
}

}  // namespace

Blueprints::Blueprints(Context& context) : content(context.content()) {}

std::vector<Blueprint> Blueprints::scene(std::string_view name) {
    startReading();
    const Node file = content.load("scenes", name);
    file.allowKeys({"objects"});
    std::vector<Blueprint> objects;
    for (const Node& entry : file.at("objects").items()) expand(entry, objects);
    return objects;
}

const Blueprint& Blueprints::prefab(const std::string& name) {
    // Entries of a std::map do not move, so the returned reference stays good while further
    // prefabs are added.
    if (const auto known = prefabs.find(name); known != prefabs.end()) return known->second;
    startReading();
    return prefabs.emplace(name, instance(Node::ofText(name), {})).first->second;
}

void Blueprints::noteTemplate(const Node& name) {
    content.path("prefabs", name.text(), name.where());
    noted.insert(name.text());
}

void Blueprints::startReading() {
    // A failure thrown in the middle of `instance` skips its `pop_back`, so names may be left over
    // from the last reading.
    opened.clear();
    expanded = 0;
}

void Blueprints::expand(const Node& entry, std::vector<Blueprint>& siblings) {
    constexpr int mostEntries = 50'000;
    // Rows of "each" and children count too, at any depth, which also bounds repetitions nested in
    // one another.
    if (++expanded > mostEntries) entry.fail("there are too many objects");
    if (const Node* rows = valueIfWritten(entry, "each")) {
        // With "each" left in, every row would repeat itself again without end.
        const Node pattern = without(entry, "each");
        for (const Parameters& row : Parameters::ofEach(*rows)) expand(row.fill(pattern), siblings);
        return;
    }
    const Node* condition = valueIfWritten(entry, "if");
    // An entry without "if" stays. One whose "if" is false or has no value is dropped with its
    // children, which are then never read.
    if (!condition || (*condition && !isFalse(*condition))) siblings.push_back(make(entry));
}

Blueprint Blueprints::make(const Node& entry) {
    // The prefab comes first, so that what the entry writes wins over it.
    Blueprint blueprint = entry["prefab"] ? instance(entry["prefab"], entry["with"]) : Blueprint{};
    blueprint.where = entry.where();
    apply(entry, blueprint);
    if (blueprint.name.empty()) entry.fail("an object needs a name or a prefab");
    return blueprint;
}

Blueprint Blueprints::instance(const Node& name, const Node& arguments) {
    if (ranges::count(opened, name.text()) > 0) name.fail("a prefab cannot contain itself");
    auto file = files.find(name.text());
    if (file == files.end()) {
        file = files.emplace(name.text(), content.load("prefabs", name.text(), name.where())).first;
    }
    // The root is an entry like any other once "params" is gone, so it may name a prefab of its
    // own and build on that.
    std::vector<Node::Entry> root = without(file->second, "params").entries();
    // An unnamed root takes the prefab's name, which also satisfies the check in `make`.
    if (!file->second["name"]) root.emplace_back("name", name);

    const auto parameters = Parameters::ofPrefab(file->second["params"], arguments, name.where());
    // The name stays listed while its contents are made, so a prefab that leads back to itself,
    // even through others, is caught above.
    opened.push_back(name.text());
    Blueprint blueprint = make(parameters.fill(Node::ofMap(std::move(root), file->second.where())));
    opened.pop_back();
    return blueprint;
}

void Blueprints::apply(const Node& entry, Blueprint& blueprint) {
    for (const auto& [key, value] : entry.entries()) {
        if (key == "children") {
            for (const Node& child : value.items()) expand(child, blueprint.children);
        } else if (!applyProperty(key, value, blueprint)) {
            mergeComponent(blueprint, key, value);
        }
    }
    // Changes wait until all children exist, wherever "change" stands among the keys. Each is
    // applied like an entry, so it can add components and children or change deeper objects.
    for (const auto& [path, changes] : entry["change"].entries()) {
        Blueprint* target = descendant(blueprint, path);
        if (!target) changes.fail(fmt::format("there is no object '{}' to change", path));
        apply(changes, *target);
    }
}

}  // namespace tessaroon
