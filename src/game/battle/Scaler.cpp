/*
 * Sets the scale of the current enemy's model on each frame in which dec or inc is on, with Get()
 * fetching the transform to work on.
 */
#include "battle/Scaler.h"

#include <algorithm>

#include "battle/MoveList_Story.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void Scaler::describe(Schema<Scaler>& schema) {
    schema.field("baseScale", &Scaler::baseScale);
    schema.field("zero", &Scaler::zero);
    schema.field("inc", &Scaler::inc);
    schema.field("dec", &Scaler::dec);
    schema.method("Get", &Scaler::Get);
}

void Scaler::Get() {
    const Handle<MoveList_Story> ml = scene().find<MoveList_Story>();
    if (ml && ml->CurrentEnemyZirvanGO) cT = ml->CurrentEnemyZirvanGO->transform();
}

void Scaler::onFrame() {
    if (!cT) return;
    // A 0.02 s frame gives a share of 0.01. Both blends start from a fixed end, so the scale does
    // not build up over frames.
    const float share = std::min(deltaTime() / 2, 1.0F);
    if (dec) cT->setLocalScale(blend(baseScale, zero, share));
    if (inc) cT->setLocalScale(blend(zero, baseScale, share));
}

}  // namespace tessaroon
