/*
 * Runs each animator as a state machine: flags and triggers pick a transition, the transition
 * names a state, and a Playback carries out that state's clip. rules() merges the states and
 * transitions on first use and keeps them for later calls. Animation::advance() moves the running
 * animators on, while pose() separately puts the result on the models. Whichever of begin(),
 * play() or trigger() comes first marks the animator as begun, so a state asked for early is not
 * overridden by the start state.
 */
#include "animation/Animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "animation/Playback.h"
#include "base/Ranges.h"
#include "render/Model.h"
#include "scene/Faults.h"
#include "scene/Schema.h"

namespace tessaroon {

// Defined here, where Controller is a complete type, because the unique_ptr member needs that to
// destroy it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Schema<Animator>& schema) {
    schema.field("controller", &Animator::controller);
    schema.field("states", &Animator::states);
    schema.field("transitions", &Animator::transitions);
    schema.field("start", &Animator::first);
    schema.field("speed", &Animator::speed);
    schema.answer<std::string>("playState",
                               [](Animator& self, const std::string& state) { self.play(state); });
    schema.answer<std::string>("trigger",
                               [](Animator& self, const std::string& name) { self.trigger(name); });
}

Handle<Model> Animator::model() const {
    return controller || states ? object().get<Model>() : object().getBelow<Model>();
}

// Layers are merged from weakest to strongest: the model file's controllers, its own states, the
// controller named here, then this animator's states and transitions. If the model and
// `controller` both define "walk", the latter's is used. The result is stored only once it is
// whole.
const Controller& Animator::rules() const {
    if (madeRules) return *madeRules;
    auto& library = service<Controllers>();
    Controller made;
    if (const Handle<Model> own = model()) {
        madeFor = own->model();
        made = library.merged(own->file().animations);
        made.readStates(own->file().states, context().content());
    }
    made.include(library.merged(controller));
    made.readStates(states, context().content());
    made.readTransitions(transitions);
    if (!first.empty()) made.start = first;
    madeRules = std::make_unique<Controller>(std::move(made));
    return *madeRules;
}

bool Animator::hasState(std::string_view state) const {
    return rules().state(state) != nullptr;
}

std::string_view Animator::currentState() const {
    return playback ? std::string_view(playback->state().name) : std::string_view();
}

void Animator::play(std::string_view state) {
    begun = true;
    const AnimationState* found = rules().state(state);
    if (!found) {
        return log().error(fmt::format("{} has no animation state '{}'", object().path(), state));
    }
    // Playback refers to the state instead of copying it, so the rules that own the state have to
    // outlive it. Playing the present state again restarts it.
    playback = std::make_shared<Playback>(*found, object());
    if (found->loop && found->fields.empty()) {
        // Keeps a crowd from breathing in step.
        const Vec3 place = transform().position();
        // The place gives a share from 0 up to 1: at x = 10, z = 10 the sum is 9.8, so the clip
        // begins 80 percent of the way through. Events before that point are passed over in the
        // first round.
        playback->skip(std::fmod(std::abs(place.x * 0.37F + place.z * 0.61F), 1.F));
    }
}

void Animator::begin() {
    // The mark is set even when there is no start state, so this is tried once until onDisable()
    // clears it.
    if (!std::exchange(begun, true) && !rules().start.empty()) play(rules().start);
}

void Animator::setFlag(std::string_view name, bool on) {
    if (on == flag(name)) return;
    if (on) {
        flags.emplace(name);
    } else {
        // The early return has shown that the flag is set, so find() cannot give the end iterator
        // here.
        flags.erase(flags.find(name));
    }
}

template <class Applies>
void Animator::follow(Applies applies) {
    const std::string_view now = currentState();
    for (const Transition& transition : rules().transitions) {
        // A transition from any state does not lead to the state already playing; otherwise a flag
        // left on would restart its target every frame. One that names its origins may lead back
        // to itself.
        const bool leavesHere = transition.from.empty() ? transition.to != now
                                                        : ranges::count(transition.from, now) > 0;
        if (leavesHere && applies(transition)) return play(transition.to);
    }
}

void Animator::trigger(std::string_view name) {
    // Enters the start state first, so that a trigger sent before onStart() can match it. A
    // trigger that fits no transition is not remembered.
    begin();
    follow([name](const Transition& transition) {
        return transition.cause == Transition::Cause::Trigger && transition.parameter == name;
    });
}

void Animator::advance() {
    begin();
    follow([this](const Transition& transition) {
        // With the flag on, FlagOn compares true with true and applies, while FlagOff compares
        // true with false and does not; with the flag off it is the other way round.
        return transition.cause != Transition::Cause::Trigger &&
               flag(transition.parameter) == (transition.cause == Transition::Cause::FlagOn);
    });
    // Held on to, because the clip may replace itself or switch this animator off.
    const std::shared_ptr<Playback> playing = playback;
    if (!playing) return;
    playing->advance(deltaTime() * speed);
    // If an event of the clip has already played something else, `playback` differs and `next`
    // must not override that choice.
    if (playing == playback && playing->finished() && !playing->state().next.empty()) {
        play(playing->state().next);
    }
}

void Animator::pose() {
    if (!playback) return;
    if (const Handle<Model> own = model()) playback->pose(*own);
}

void Animator::onStart() {
    begin();
    // A scene's first picture is drawn before its first frame of animation.
    if (const std::shared_ptr<Playback> playing = playback) playing->advance(0);
}

// A model that was given another file meanwhile brings its own controllers.
void Animator::onEnable() {
    if (const Handle<Model> own = madeRules ? model() : nullptr; own && own->model() != madeFor)
        madeRules.reset();
    service<Animation>().animators.push_back(this);
}

void Animator::onDisable() {
    // Everything but the rules is forgotten, so the next begin() enters the start state again.
    std::erase(service<Animation>().animators, this);
    playback.reset();
    flags.clear();
    begun = false;
}

void Animator::validate(Faults& faults) const {
    const auto expectState = [&](const std::string& state, const Location& namedAt) {
        // An empty name is allowed: it means no start state or no following one.
        if (state.empty() || hasState(state)) return;
        faults.add(namedAt, fmt::format("there is no animation state '{}'", state));
    };
    expectState(rules().start, where());
    for (const Transition& transition : rules().transitions) {
        expectState(transition.to, transition.where);
        for (const std::string& from : transition.from) expectState(from, transition.where);
    }
    for (const auto& entry : rules().states) {
        const AnimationState& state = *entry.second;
        expectState(state.next, state.where);
        // Building a Playback binds the field tracks and reads the event calls, which is where a
        // bad reference fails. It is dropped without having been advanced, so no field changes.
        faults.attempt([&] { [[maybe_unused]] const Playback bound(state, object()); });
    }
}

void Animation::advance() {
    // A copy, because a clip may switch animators on and off.
    for (Animator* animator : std::vector(animators)) {
        // An animator switched off earlier in this pass is still in the copy, so it is asked again
        // before its turn.
        if (animator->running()) animator->guarded([animator] { animator->advance(); });
    }
}

void Animation::pose() {
    for (Animator* animator : animators) animator->pose();
}

}  // namespace tessaroon
