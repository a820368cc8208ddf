/*
 * Collects the animators on and under the object once, at wake, and picks some at random to
 * slouch. The picks are kept in randAnims, while triggerAll() reaches everyone, picked or not.
 */
#include "story/SchoolAnims.h"

#include <algorithm>

#include "animation/Animator.h"
#include "base/Ranges.h"
#include "scene/Object.h"

namespace tessaroon {

namespace {

constexpr int mostDrawn = 6;

}  // namespace

void SchoolAnims::onWake() {
    anims = object().allBelow<Animator>();
    const int count = static_cast<int>(anims.size());
    // Index 0, the professor, is never drawn. The limit of count - 1 lets the loop end in a small
    // class: 4 animators allow 3 picks, while 1 or none allow no pick.
    while (std::ssize(randAnims) < std::min(mostDrawn, count - 1)) {
        const Handle<Animator>& student = anims[static_cast<size_t>(random().below(1, count))];
        if (drawn(student)) continue;
        Add(student);
        student->play("SitIdle2");
    }
}

void SchoolAnims::remove(const Handle<Animator>& a) {
    std::erase(randAnims, a);
}

bool SchoolAnims::drawn(const Handle<Animator>& a) const {
    return ranges::find(randAnims, a) != randAnims.end();
}

void SchoolAnims::triggerAll(std::string_view trigger) const {
    for (const Handle<Animator>& each : anims) each->trigger(trigger);
}

}  // namespace tessaroon
