#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Node.h"
#include "scene/Context.h"
#include "scene/Handle.h"
#include "scene/Routine.h"

namespace tessaroon {

class ComponentType;
class Faults;
class Object;
class Scene;
class Transform;
template <class>
class Schema;

/// A piece of behaviour or data on an object. The engine calls the private hooks; an exception that
/// leaves one is logged as an error, unless it is a ContentError, which stops the game.
class Component : public Mortal {
public:
    Object& object() const { return *owner; }
    Transform& transform() const;
    Context& context() const { return *shared; }
    Scene& scene() const { return shared->scene(); }
    Clock& clock() const { return shared->clock; }
    Random& random() const { return shared->random; }
    Log& log() const { return shared->log; }
    template <class Service>
    Service& service() const {
        return shared->service<Service>();
    }
    /// The scaled length of the frame or, during a step, of the step.
    float deltaTime() const { return shared->clock.delta(); }

    const ComponentType& type() const { return *kind; }
    /// Where the content declares this component.
    const Location& where() const { return location; }

    bool enabled() const { return switchedOn; }
    void setEnabled(bool on);
    /// Enabled on an active object: between onEnable and onDisable.
    bool running() const { return live; }

    /// Runs a routine up to its first wait. It ends when this component's object is deactivated.
    void start(Routine routine);
    /// Calls one of this component's methods by name, whether or not it is active by then.
    void callLater(std::string method, Seconds delay);
    void callEvery(std::string method, Seconds first, Seconds period);

    /// Reports what is wrong with the scene-set fields. Called by the content check on a scene that
    /// is fully built but never woken.
    virtual void validate(Faults& /*faults*/) const {}

    /// Runs `action` as the engine runs a hook; false if it threw.
    template <class Action>
    bool guarded(Action&& action) {
        try {
            action();
            return true;
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            logFailure(error.what());
            return false;
        }
    }

private:
    friend class Object;
    friend class Scene;
    friend class SceneBuilder;

    /// Once, active or not, when all fields of its scene or prefab are set and nothing has woken:
    /// the place for slow preparation. It must not yet take part in the running scene.
    virtual void onLoad() {}
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, before the first frame or step.
    virtual void onStart() {}
    virtual void onFrame() { wantsFrames = false; }
    virtual void onStep() { wantsSteps = false; }
    virtual void onDisable() {}
    /// Only if it woke. Whatever is destroyed together with it still exists.
    virtual void onDestroy() {}

    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerStay(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}
    virtual void onCollision(Object& /*other*/) {}

    /// Wakes, enables or disables the component as the state of its object now asks.
    void settle();
    void logFailure(std::string_view what) const;

    Object* owner = nullptr;
    Context* shared = nullptr;
    const ComponentType* kind = nullptr;
    Location location;
    bool switchedOn = true;
    bool listed = false;  ///< Known to the scene; not so while its scene or prefab is being built.
    bool awake = false;
    bool live = false;
    bool started = false;
    bool wantsFrames = true;
    bool wantsSteps = true;
};

}  // namespace tessaroon
