/*
 * Reads bindings from text and runs them. `Call::read` settles target, method and argument while
 * content loads, so that mistakes surface then; `Calls` later sends each call in order, under a
 * nesting limit that all calls in a context share.
 */
#include "scene/Calls.h"

#include <fmt/core.h>

#include "scene/Codec.h"

namespace tessaroon {

namespace {

/// Counts one call for as long as it runs, so that bindings which call each other for ever end in a
/// fault instead of overflowing the stack.
class Nesting {
public:
    explicit Nesting(const Object& target) : depth(target.context().service<Depth>().calls) {
        constexpr int deepest = 64;
        // Sixty-four calls may run inside one another; the next fails. It fails before the count
        // goes up, as no destructor runs for an object whose constructor threw.
        if (depth == deepest) target.transform().where().fail("its calls never come to an end");
        ++depth;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    struct Depth {
        int calls = 0;
    };

    int& depth;
};

}  // namespace

Call Call::read(const Node& text, Object& owner) {
    const std::string& written = text.text();
    const std::size_t open = written.find('(');
    if (open == std::string::npos || !written.ends_with(')')) {
        text.fail("expected a call such as Panel.Open(1)");
    }
    // Searching back from the bracket ignores dots in the argument. In "Panel.Open(1)" the bracket
    // is at 10 and the dot at 5, giving "Panel", "Open" and an argument of 13 - 10 - 2 = 1
    // character.
    const std::size_t dot = written.rfind('.', open);
    const std::size_t methodAt = dot == std::string::npos ? 0 : dot + 1;

    Call call{.target = owner, .method = written.substr(methodAt, open - methodAt)};
    if (methodAt > 0) {
        call.target = resolveOrFail(Node::ofText(written.substr(0, dot), text.where()), owner);
    }
    const Component* receiver = call.target->receiverOf(call.method);
    if (!receiver) {
        text.fail(fmt::format("'{}' has no method '{}'", call.target->name, call.method));
    }
    if (const std::size_t length = written.size() - open - 2; length > 0) {
        call.argument = Node::ofScalar(written.substr(open + 1, length), text.where());
        receiver->type().method(call.method)->checkArgument(call.argument, *call.target);
    }
    return call;
}

std::string Call::describe() const {
    // Without a target the component's name is left blank, as in ".Open(1)".
    const Component* receiver = target ? target->receiverOf(method) : nullptr;
    return fmt::format("{}.{}({})", receiver ? receiver->type().name() : "", method,
                       argument.textOr(""));
}

void Calls::operator()(const Argument& value) const {
    for (const Call& call : list) {
        // A target can vanish after loading; its call is skipped and the others still run.
        if (!call.target) continue;
        const Nesting nesting(*call.target);
        call.target->send(call.method, call.argument ? call.argument : value);
    }
}

}  // namespace tessaroon
