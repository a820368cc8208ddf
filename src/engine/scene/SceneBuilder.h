#pragma once

#include <vector>

#include "base/Node.h"

namespace tessaroon {

struct Blueprint;
class Component;
class Faults;
class Object;

/// Makes objects from blueprints without waking them: first every object and component, so that
/// references can point anywhere, then all fields, then each component's preparation.
class SceneBuilder {
public:
    /// With `faults`, what is wrong is gathered there instead of thrown.
    explicit SceneBuilder(Object& parent, Faults* faults = nullptr)
        : root(parent), faults(faults) {}

    Object& add(const Blueprint& blueprint) { return add(blueprint, root); }

    /// Does one of `slices` equal shares of the work; true once all is done.
    bool advance(int slices);
    /// From 0 to 1.
    float progress() const;

private:
    struct Unset {
        Component* component;
        Node fields;
    };

    Object& add(const Blueprint& blueprint, Object& parent);
    std::size_t jobs() const { return 2 * unset.size(); }

    template <class Action>
    void attempt(Action action);

    Object& root;
    Faults* faults;
    std::vector<Unset> unset;
    std::size_t jobsDone = 0;
};

}  // namespace tessaroon
