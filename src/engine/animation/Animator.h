#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

struct Controller;
class Model;
class Playback;

/// Plays the states of a controller (docs/animation.md) on a model's parts and on the fields of
/// components. It may be told what to do before it wakes, and starts over when it is disabled.
class Animator : public Component {
public:
    Node controller;    ///< One or more files of animations/.
    Node states;        ///< States of its own.
    Node transitions;   ///< Transitions of its own.
    std::string first;  ///< The state to begin in, if not the controller's.
    float speed = 1;

    Animator();
    ~Animator() override;
    static void describe(Schema<Animator>& schema);

    /// Plays a state from its start. An unknown one logs an error.
    void play(std::string_view state);
    /// A flag that no transition reads has no effect.
    void setFlag(std::string_view name, bool on);
    /// Takes the transition that waits for this trigger in the present state, if there is one.
    void trigger(std::string_view name);

    bool hasState(std::string_view state) const;
    bool flag(std::string_view name) const { return flags.contains(name); }
    /// Empty while it plays nothing.
    std::string_view currentState() const;

    void validate(Faults& faults) const override;

    // For the engine.
    void advance();
    /// Poses the model. Only drawing needs that, so logic alone never pays for it.
    void pose();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    Handle<Model> model() const;
    const Controller& rules() const;
    void begin();
    template <class Applies>
    void follow(Applies applies);

    mutable std::unique_ptr<Controller> madeRules;
    mutable ModelName madeFor;  ///< The model whose controllers `madeRules` holds.
    std::shared_ptr<Playback> playback;
    std::set<std::string, std::less<>> flags;
    bool begun = false;
};

/// The animators that are running.
class Animation {
public:
    void advance();
    void pose();

private:
    friend class Animator;

    std::vector<Animator*> animators;
};

}  // namespace tessaroon
