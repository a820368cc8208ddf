/*
 * Drives a component's state and passes its routines and delayed calls to the scene's scheduler.
 * `settle` compares the wanted state with the current one and runs the hooks that bridge them.
 */
#include "scene/Component.h"

#include <fmt/core.h>

#include "scene/ComponentType.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace tessaroon {

Transform& Component::transform() const {
    return owner->transform();
}

void Component::setEnabled(bool on) {
    switchedOn = on;
    settle();
}

void Component::settle() {
    if (!awake && owner->active()) {
        // Set before the hook, so that a hook which calls `setEnabled` does not wake the component
        // again.
        awake = true;
        guarded([this] { onWake(); });
    }
    // Asked afresh, since `onWake` may have changed either state.
    if (live == (switchedOn && owner->active())) return;
    live = !live;
    if (live && !started) scene().awaitStart(*this);
    guarded([this] { live ? onEnable() : onDisable(); });
}

void Component::start(Routine routine) {
    if (owner->active()) {
        scene().scheduler().start(*this, std::move(routine));
    } else {
        logFailure("cannot start a routine on an inactive object");
    }
}

void Component::callLater(std::string method, Seconds delay) {
    // A period of zero makes it a single call.
    callEvery(std::move(method), delay, 0s);
}

void Component::callEvery(std::string method, Seconds first, Seconds period) {
    // Looked up now, so that a wrong name is logged at once and not when the call is due.
    const Method* found = kind->method(method);
    if (!found) return logFailure(fmt::format("has no method '{}'", method));
    scene().scheduler().schedule(*this, first, period, [this, found] { found->call(*this, {}); });
}

void Component::logFailure(std::string_view what) const {
    log().error(fmt::format("{} on {}: {}", kind->name(), owner->path(), what));
}

}  // namespace tessaroon
