/*
 * Keeps one on-screen notice in step with the outcome of saving. showIfDue compares the services'
 * current failure and rewrite count with those remembered in Notified, then spawns, rewords or
 * removes the notice. A failure takes precedence over a rewrite and stays on show until it clears.
 */
#include "core/SaveNotice.h"

#include <fmt/core.h>

#include "Services.h"
#include "core/Platform.h"
#include "scene/Scene.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

struct Notified {
    Handle<SaveNotice> notice;
    std::string failure;  ///< The one on show.
    int rewrites = 0;
    bool closing = false;
};

}  // namespace

void SaveNotice::showIfDue(Context& context) {
    Notified& notified = context.service<Notified>();
    const Services& services = tessaroon::services();
    const std::string& failure = services.saveFailure();
    const auto notice = [&]() -> SaveNotice& {
        if (!notified.notice) {
            notified.notice = context.scene().spawn(Prefab{"SaveNotice"}).get<SaveNotice>();
        }
        return *notified.notice;
    };
    // A short notice is left alone here, since linger removes it.
    if (failure.empty() && notified.notice && notified.notice->lasts) {
        notified.notice->object().destroy();
        notified.notice = nullptr;
    }
    // Logs a failure when it first appears or changes, not on each call while it lasts.
    if (!failure.empty() && (failure != notified.failure || !notified.notice)) {
        context.log.error("cannot save for now, will keep trying: " + failure);
    }
    notified.failure = failure;
    if (!failure.empty()) {
        notice().say(notified.closing
                         ? fmt::format("Not saved yet, so the game waits before it closes: {}. "
                                       "Close it again to give up.",
                                       failure)
                         : fmt::format("Not saved: {}. Play on: the game keeps trying, and saves "
                                       "as soon as it can.",
                                       failure),
                     true);
    } else if (services.saveRewrites() != notified.rewrites) {
        notice().say(
            "Something removed or changed the save's files. The game has written them "
            "again: nothing is lost.",
            false);
    }
    notified.rewrites = services.saveRewrites();
}

void SaveNotice::closing(Context& context) {
    context.service<Notified>().closing = true;
    showIfDue(context);
}

void SaveNotice::onWake() {
    object().keepAcrossScenes();
}

void SaveNotice::say(const std::string& message, bool lasting) {
    const Handle<Text> text = object().getBelow<Text>();
    // Repeated calls with the same message must not start another timer.
    if (text->text == message && lasts == lasting) return;
    text->text = message;
    lasts = lasting;
    if (!lasting) start(linger(++said));
}

Routine SaveNotice::linger(int saying) {
    co_await realTime(8s);
    // A timer may end only the message that started it. If a second short message comes after 5
    // seconds, said is 2 when the first timer returns with 1, so the notice stays. Testing lasts
    // protects a lasting message, which does not raise said.
    if (said == saying && !lasts) object().destroy();
}

}  // namespace tessaroon
