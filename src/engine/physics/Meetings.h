#pragma once

#include <vector>

#include "scene/Handle.h"

namespace tessaroon {

class Object;

/// The pairs of objects that are in contact, step by step, and so which began and which ended.
class Meetings {
public:
    /// Two objects, each within one spell of being active.
    struct Pair {
        Handle<Object> first;
        Handle<Object> second;
        unsigned firstActivation;
        unsigned secondActivation;

        bool operator==(const Pair&) const = default;
        bool current() const;
    };

    /// Counts a pair in for this step, once however often it is named.
    void note(Object& first, Object& second);

    bool metInLastStep(Object& first, Object& second) const;

    /// These end the step. Both objects of a pair are told, in the order of noting, and all exits
    /// come before any entry.
    void reportAsTriggers();
    void reportAsCollisions();

private:
    std::vector<Pair> now;
    std::vector<Pair> before;
};

}  // namespace tessaroon
