/*
 * Plays one clip: it keeps the clip's time, writes its fields, fires its events and poses a
 * model's parts. Fields and events are bound once in the constructor, so a bad reference fails
 * before anything plays. `targets`, `events` and `partIndexes` match the clip's own lists index by
 * index. advance() moves the time on, and pose() only reads it.
 */
#include "animation/Playback.h"

#include <fmt/core.h>

#include <cmath>

#include "render/Model.h"
#include "scene/Codec.h"

namespace tessaroon {

namespace {

constexpr float easeInSeconds = 0.15F;
// In the order of PartTrack::Channel, whose value picks the entry in pose().
constexpr std::array channels{&PartPose::offset, &PartPose::turn, &PartPose::scale};

void easeFrom(PartPose before, PartPose& pose, float share) {
    // A part that has spun right round must not spin back.
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the short way round: from 350 to 10 degrees the remainder is -20, so the old turn
        // becomes -10 and the part moves 20 degrees instead of 340.
        before.turn[axis] =
            pose.turn[axis] + std::remainder(before.turn[axis] - pose.turn[axis], 360.F);
    }
    for (const auto channel : channels)
        pose.*channel = blend(before.*channel, pose.*channel, share);
}

}  // namespace

Playback::Playback(const AnimationState& played, Object& owner) : clip(played) {
    for (const FieldTrack& track : clip.fields) targets.push_back(bind(track.target, owner));
    for (const auto& event : clip.events) events.push_back(Codec<Calls>::read(event.calls, owner));
}

// Takes the target apart from its right end: the field, then the component, and whatever is left
// is a reference. Nothing left means the owner itself.
Playback::Target Playback::bind(const Node& target, Object& owner) {
    std::string rest = target.text();
    const auto takeLast = [&rest] {
        const std::size_t dot = rest.rfind('.');
        std::string last = rest.substr(dot + 1);
        rest.resize(dot == std::string::npos ? 0 : dot);
        return last;
    };
    const std::string fieldName = takeLast();
    const std::string typeName = takeLast();
    const Object& object =
        rest.empty() ? owner : resolveOrFail(Node::ofText(rest, target.where()), owner);

    Component* component = object.component(typeName);
    if (!component) target.fail(fmt::format("'{}' has no component '{}'", object.name, typeName));
    const Field* field = component->type().field(fieldName);
    Vec4 numbers{0};
    // Read only to learn whether the field can be expressed as numbers; the value is not used.
    if (!field || !field->getNumbers(ComponentType::holderOf(*component), numbers)) {
        target.fail(fmt::format("{} has no field '{}' that can be animated", typeName, fieldName));
    }
    return {component, field};
}

void Playback::advance(float seconds) {
    // Counted even after the end, because pose() eases by age and not by clip time.
    age += seconds;
    if (over) return;
    const float from = time;
    const float to = time + seconds;
    over = !clip.loop && to >= clip.length;
    // In a loop of 2 seconds, a step of 0.3 from 1.9 reaches 2.2 and wraps to 0.2. Events from 1.9
    // up to 2.2 fire below, then those from 0 up to 0.2.
    time = over ? clip.length : std::fmod(to, clip.length);

    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The component may have gone since it was bound; its track is then passed over.
        if (Component* component = targets[i].component.get()) {
            targets[i].field->setNumbers(ComponentType::holderOf(*component),
                                         clip.fields[i].curve.at(time));
        }
    }
    // The end of a span is not part of it, so an event on the border of two steps fires once. A
    // clip that ends has no later step, so it fires all that remains, including an event at its
    // very length.
    fireEvents(from, over ? INFINITY : to);
    if (clip.loop && to >= clip.length) fireEvents(0, time);
}

void Playback::fireEvents(float from, float to) const {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (from <= clip.events[i].time && clip.events[i].time < to) events[i]();
    }
}

void Playback::pose(Model& model) {
    const int parts = static_cast<int>(model.file().parts.size());
    // On the first call, or when the model has another file, the present poses are saved and the
    // parts looked up anew. This must come before clearPoses(), or there would be nothing to ease
    // from.
    if (std::exchange(posed, &model.file()) != &model.file()) {
        posesBefore.clear();
        for (int part = 0; part < parts; ++part) posesBefore.push_back(model.pose(part));
        partIndexes.clear();
        for (const PartTrack& track : clip.parts)
            partIndexes.push_back(model.partIndex(track.part));
    }

    model.clearPoses();
    for (std::size_t i = 0; i < partIndexes.size(); ++i) {
        const PartTrack& track = clip.parts[i];
        if (const std::optional<int> part = partIndexes[i]) {
            model.pose(*part).*channels.at(static_cast<std::size_t>(track.channel)) =
                track.curve.at(time);
        }
    }
    // Blends all parts, also those without a track: at an age of 0.05 a third of the way is done,
    // and from 0.15 on the loop is skipped.
    for (int part = 0; age < easeInSeconds && part < parts; ++part) {
        easeFrom(posesBefore[part], model.pose(part), age / easeInSeconds);
    }
}

}  // namespace tessaroon
