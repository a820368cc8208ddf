/*
 * Takes the player through a cave passage behind a black screen: he is moved only once the
 * half-second fade has finished.
 */
#include "world/CaveTrigger.h"

#include "core/Fades.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "scene/Schema.h"
#include "ui/Image.h"

namespace tessaroon {

void CaveTrigger::describe(Schema<CaveTrigger>& schema) {
    schema.field("GoToSpot", &CaveTrigger::GoToSpot, required);
}

Routine CaveTrigger::sequence() {
    co_await fadeOutToBlack(ui->blk, 0.5s);
    p->placeAt(*GoToSpot);
    // Not awaited, so the player is free again while the picture is still returning.
    ui->blk->fadeTo(0, 0.5s);
    p->release();
}

}  // namespace tessaroon
