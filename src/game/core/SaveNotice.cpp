#include "core/SaveNotice.h"

#include <utility>

#include "Services.h"
#include "core/Platform.h"
#include "scene/Scene.h"

namespace tessaroon {

namespace {

struct Notified {
    bool already = false;
};

}  // namespace

void SaveNotice::showIfDue(Context& context) {
    const std::string& failure = services().saveFailure();
    if (failure.empty() || std::exchange(context.service<Notified>().already, true)) return;
    context.log.error("cannot save for now, will keep trying: " + failure);
    context.scene().spawn(Prefab{"SaveNotice"});
}

void SaveNotice::onWake() {
    object().keepAcrossScenes();
    start(linger());
}

Routine SaveNotice::linger() {
    co_await realTime(8s);
    object().destroy();
}

}  // namespace tessaroon
