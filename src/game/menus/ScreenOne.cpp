/*
 * Runs a timed coroutine that switches the figure on and off, while onFrame moves it whenever it
 * is on.
 */
#include "menus/ScreenOne.h"

#include <array>

#include "scene/Schema.h"

namespace tessaroon {
namespace {

struct Cue {
    Seconds after;
    bool walking;
};

// Each wait counts from the cue before: the figure walks from 5 s to 25 s and from 45 s to 55 s,
// about 100 and then 50 units at this pace.
constexpr std::array<Cue, 4> cues{{{5s, true}, {20s, false}, {20s, true}, {10s, false}}};
constexpr float pace = 5;

}  // namespace

void ScreenOne::describe(Schema<ScreenOne>& schema) {
    schema.field("guyAnim", &ScreenOne::guyAnim, required);
}

void ScreenOne::onWake() {
    oP = guyAnim->transform().position();
}

void ScreenOne::onEnable() {
    start(parade());
}

Routine ScreenOne::parade() {
    const int own = cycle;
    for (const Cue& cue : cues) {
        co_await cue.after;
        // onDisable raises cycle, so a parade left waiting ends here and does not run beside the
        // one started by the next enabling.
        if (cycle != own) co_return;
        if (cue.walking) guyAnim->transform().setPosition(oP);
        guyAnim->setActive(cue.walking);
    }
}

void ScreenOne::onFrame() {
    if (guyAnim->active()) guyAnim->transform().moveBy(axes::forward * pace * deltaTime());
}

}  // namespace tessaroon
