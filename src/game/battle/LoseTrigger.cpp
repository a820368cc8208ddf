/*
 * Has the trainer above this object speak his SaltyPhrase when the player enters, and hushes it
 * when the player leaves.
 */
#include "battle/LoseTrigger.h"

#include "battle/Trainer.h"
#include "core/UIHolder.h"
#include "scene/Scene.h"

namespace tessaroon {

void LoseTrigger::onWake() {
    t = object().getAbove<Trainer>();
}

void LoseTrigger::onPlayerEnter(Object& /*player*/) {
    t->speak(t->SaltyPhrase);
}

void LoseTrigger::onPlayerExit(Object& /*player*/) {
    scene().find<UIHolder>()->hush();
}

}  // namespace tessaroon
