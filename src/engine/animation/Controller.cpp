/*
 * Parses controllers from content and lays them over one another. Controllers::merged() fetches
 * each name through named(), which merges a file's includes first and then adds the file's own
 * start, states and transitions. What comes later wins: a state replaces its namesake, and new
 * transitions go in front, because the first one that applies is taken.
 */
#include "animation/Controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Content.h"
#include "scene/Codec.h"

namespace tessaroon {

namespace {

std::vector<Node> oneOrMany(const Node& node) {
    return node.isScalar() ? std::vector{node} : node.items();
}

PartTrack readPartTrack(const std::string& target, const Node& curve, float length,
                        Content& content) {
    // The order must match PartTrack::Channel, because the index found here is cast to it.
    static constexpr std::array<std::string_view, 3> channels{"at", "turn", "scale"};
    // Split at the last dot, so a part's name may hold dots itself: "arm.left.turn" is the part
    // "arm.left" and the channel "turn".
    const std::size_t dot = target.rfind('.');
    const auto channel = indexOfName(Node::ofText(target.substr(dot + 1), curve.where()), channels);
    return {target.substr(0, dot), static_cast<PartTrack::Channel>(channel),
            Curve::read(curve, length, content)};
}

/// Reads a state over whatever it is `like`; a later track overrides an earlier one.
void readState(const Node& node, AnimationState& state, Content& content) {
    node.allowKeys({"like", "length", "loop", "next", "parts", "fields", "events"});
    state.where = node.where();
    // Read before the curves, which need the length to turn a wave's cycles into a frequency.
    // Inherited waves keep the frequency worked out from the length of the state they came from.
    state.length = node["length"].numberOr(state.length);
    if (state.length <= 0) node.fail("a clip needs a length above 0");
    state.loop = node["loop"].flagOr(state.loop);
    state.next = node["next"].textOr(state.next);
    // Appended behind the inherited tracks. Playback writes tracks in order, so the last one for a
    // channel stays.
    for (const auto& [target, curve] : node["parts"].entries()) {
        state.parts.push_back(readPartTrack(target, curve, state.length, content));
    }
    for (const auto& [target, curve] : node["fields"].entries()) {
        state.fields.push_back(
            {Node::ofText(target, curve.where()), Curve::read(curve, state.length, content)});
    }
    // Events add to the inherited ones and replace none, even at the same time.
    for (const auto& [time, calls] : node["events"].entries()) {
        state.events.push_back({Node::ofScalar(time, calls.where()).number(), calls});
    }
}

}  // namespace

void Controller::include(const Controller& other) {
    if (!other.start.empty()) start = other.start;
    for (const auto& [name, state] : other.states) states[name] = state;
    transitions.insert(transitions.begin(), other.transitions.begin(), other.transitions.end());
}

// A definition that is only a name makes a copy of that state under a new name. `like` finds just
// what is already there, so a state must come after the one it builds on; it may also extend an
// earlier state of its own name, which is replaced only at the end.
void Controller::readStates(const Node& definitions, Content& content) {
    for (const auto& [name, definition] : definitions.entries()) {
        AnimationState made;
        const Node& like = definition.isScalar() ? definition : definition["like"];
        if (like) {
            if (!state(like.text())) like.fail(fmt::format("there is no state '{}'", like.text()));
            // A copy, because the original may be shared with other controllers and must stay as
            // it is.
            made = *state(like.text());
        }
        made.name = name;
        if (!definition.isScalar()) readState(definition, made, content);
        states[name] = std::make_shared<const AnimationState>(std::move(made));
    }
}

void Controller::readTransitions(const Node& definitions) {
    using enum Transition::Cause;
    // Gathered first and inserted as a block, so that they keep their written order in front of
    // the older ones.
    std::vector<Transition> added;
    for (const Node& node : definitions.items()) {
        node.allowKeys({"from", "to", "when", "unless", "trigger"});
        // `when` goes before `unless`; with neither, the transition is read as waiting for a
        // trigger.
        const auto cause = node["when"] ? FlagOn : node["unless"] ? FlagOff : Trigger;
        const char* key = cause == FlagOn ? "when" : cause == FlagOff ? "unless" : "trigger";
        added.push_back({{}, node.at("to").text(), cause, node.at(key).text(), node.where()});
        for (const Node& from : oneOrMany(node["from"])) added.back().from.push_back(from.text());
    }
    transitions.insert(transitions.begin(), added.begin(), added.end());
}

const AnimationState* Controller::state(std::string_view name) const {
    const auto found = states.find(name);
    return found == states.end() ? nullptr : found->second.get();
}

Controllers::Controllers(Context& context) : content(context.content()) {}

// Returns a controller of its own, so the caller can add to it without touching the parsed files.
Controller Controllers::merged(const Node& names) {
    Controller all;
    for (const Node& name : oneOrMany(names)) all.include(named(name));
    return all;
}

const Controller& Controllers::named(const Node& name) {
    if (const auto known = parsed.find(name.text()); known != parsed.end()) return known->second;
    const Node file = content.load("animations", name.text(), name.where());
    file.allowKeys({"include", "start", "states", "transitions"});
    // Entered empty at first, so that files which include each other come to an end.
    Controller& entry = parsed[name.text()];
    Controller controller = merged(file["include"]);
    controller.start = file["start"].textOr(controller.start);
    controller.readStates(file["states"], content);
    controller.readTransitions(file["transitions"]);
    return entry = std::move(controller);
}

}  // namespace tessaroon
