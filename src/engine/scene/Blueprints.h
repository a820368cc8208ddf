#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Node.h"

namespace tessaroon {

class Content;
class Context;

/// An object as content describes it, with its prefabs, parameters and repetitions worked out.
struct Blueprint {
    Location where;
    std::string name;
    std::string tag;
    bool active = true;
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    std::vector<Node::Entry> components;
    std::vector<Blueprint> children;
};

/// Reads scene and prefab files (docs/scenes.md) into blueprints. A prefab is parsed only once.
class Blueprints {
public:
    explicit Blueprints(Context& context);

    std::vector<Blueprint> scene(std::string_view name);
    /// With its parameters at their defaults.
    const Blueprint& prefab(const std::string& name);

    /// Records that a field names this prefab, to be spawned while the game runs.
    void noteTemplate(const Node& name);
    const std::set<std::string>& templates() const { return noted; }

private:
    void startReading();
    void expand(const Node& entry, std::vector<Blueprint>& siblings);
    Blueprint make(const Node& entry);
    Blueprint instance(const Node& name, const Node& arguments);
    void apply(const Node& entry, Blueprint& blueprint);

    Content& content;
    std::map<std::string, Node, std::less<>> files;
    std::map<std::string, Blueprint, std::less<>> prefabs;
    std::set<std::string> noted;
    std::vector<std::string> opened;  ///< The prefabs being expanded, outermost first.
    int expanded = 0;                 ///< Entries of the scene or prefab being read.
};

}  // namespace tessaroon
