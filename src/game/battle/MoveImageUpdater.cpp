/*
 * Looks up the element icon for the player's moves and puts it on the button of the same slot.
 */
#include "battle/MoveImageUpdater.h"

#include "battle/MoveList_Story.h"
#include "battle/MoveTable.h"
#include "core/Icons.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"

namespace tessaroon {

namespace {

Sprite SpriteReturner(std::string_view move) {
    return elementIcon(moveIcon(move));
}

}  // namespace

void MoveImageUpdater::describe(Schema<MoveImageUpdater>& schema) {
    schema.field("icons", &MoveImageUpdater::icons, required);
    schema.method("UpdateImageTypes", &MoveImageUpdater::UpdateImageTypes);
}

void MoveImageUpdater::UpdateImageTypes() {
    const Handle<MoveList_Story> ml = scene().find<MoveList_Story>();
    // Icons and moves are paired by index. An empty slot is in no icon list, so it gets the icon
    // for ZirvanType::None.
    for (size_t slot = 0; slot < icons.size(); ++slot)
        icons[slot]->sprite = SpriteReturner(ml->Move[slot]);
}

}  // namespace tessaroon
