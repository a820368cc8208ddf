#pragma once

#include <string>
#include <vector>

#include "scene/Argument.h"
#include "scene/Handle.h"

namespace tessaroon {

class Object;

/// One binding, written `reference.Method(argument)`; without a reference it calls its own object.
struct Call {
    Handle<Object> target;
    std::string method;
    Node argument;

    /// Fails unless the target exists, has the method, and that takes the argument.
    static Call read(const Node& text, Object& owner);

    /// As "Component.Method(argument)".
    std::string describe() const;
};

/// What a button, slider, field or animation event calls, in order.
struct Calls {
    std::vector<Call> list;

    /// `value` goes to each call that has no argument of its own.
    void operator()(const Argument& value = {}) const;
};

}  // namespace tessaroon
