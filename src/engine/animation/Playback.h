#pragma once

#include <optional>
#include <vector>

#include "animation/Controller.h"
#include "render/model/ModelFile.h"
#include "scene/Calls.h"

namespace tessaroon {

class Component;
class Field;
class Model;
class Object;

/// One playing of a state's clip, bound to the things that it drives.
class Playback {
public:
    /// References are resolved from `owner`; one that dangles is a ContentError.
    Playback(const AnimationState& played, Object& owner);

    const AnimationState& state() const { return clip; }
    bool finished() const { return over; }

    /// Begins that share of the way through a looping clip.
    void skip(float share) { time = share * clip.length; }
    /// Writes the fields and fires the events that were passed.
    void advance(float seconds);
    /// Poses a model, easing out of the pose it was first found in.
    void pose(Model& model);

private:
    struct Target {
        Handle<Component> component;
        const Field* field;
    };

    static Target bind(const Node& target, Object& owner);
    void fireEvents(float from, float to) const;

    const AnimationState& clip;
    std::vector<Target> targets;  ///< One for each field track.
    std::vector<Calls> events;
    float time = 0;
    float age = 0;
    bool over = false;

    const ModelFile* posed = nullptr;
    std::vector<std::optional<int>> partIndexes;  ///< One for each part track.
    std::vector<PartPose> posesBefore;
};

}  // namespace tessaroon
