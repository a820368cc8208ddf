#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/Curve.h"

namespace tessaroon {

class Context;

/// Moves, turns or scales one part of a model. A model without that part passes it over.
struct PartTrack {
    enum class Channel { At, Turn, Scale };

    std::string part;
    Channel channel;
    Curve curve;
};

/// Drives a field of a component.
struct FieldTrack {
    Node target;  ///< "Component.field" or "reference.Component.field".
    Curve curve;
};

struct AnimationEvent {
    float time;
    Node calls;
};

/// One state of a controller, with its clip.
struct AnimationState {
    std::string name;
    Location where;
    float length = 1;
    bool loop = false;
    std::string next;  ///< Entered at the end; without it the clip holds its last moment.
    std::vector<PartTrack> parts;
    std::vector<FieldTrack> fields;
    std::vector<AnimationEvent> events;
};

struct Transition {
    enum class Cause { FlagOn, FlagOff, Trigger };

    std::vector<std::string> from;  ///< Empty for any state.
    std::string to;
    Cause cause;
    std::string parameter;
    Location where;
};

/// The states that an Animator can be in, and what leads from one to another.
struct Controller {
    std::string start;
    std::map<std::string, std::shared_ptr<const AnimationState>, std::less<>> states;
    std::vector<Transition> transitions;  ///< The first that applies is taken.

    /// Adds everything of another, which wins where both have it.
    void include(const Controller& other);
    void readStates(const Node& definitions, Content& content);
    void readTransitions(const Node& definitions);

    /// Null if there is none.
    const AnimationState* state(std::string_view name) const;
};

/// The controllers of content/animations, each parsed once.
class Controllers {
public:
    explicit Controllers(Context& context);

    /// One name or a list of them, merged in order.
    Controller merged(const Node& names);

private:
    const Controller& named(const Node& name);

    Content& content;
    std::map<std::string, Controller, std::less<>> parsed;
};

}  // namespace tessaroon
