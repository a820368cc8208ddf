/*
 * Shuffles sprites among places, on a timer and on a key, both through the same method.
 */
#include "world/helpers/TVScript.h"

#include "input/Input.h"
#include "scene/Schema.h"

namespace tessaroon {

void TVScript::describe(Schema<TVScript>& schema) {
    schema.field("spots", &TVScript::spots);
    schema.field("sprites", &TVScript::sprites);
    schema.method("Change", &TVScript::Change);
}

void TVScript::onStart() {
    // The children are listed once, here; ones added later take no part.
    if (spots) _spots.assign(spots->children().begin(), spots->children().end());
    if (sprites) _sprites.assign(sprites->children().begin(), sprites->children().end());
    callEvery("Change", 5s, 5s);
}

void TVScript::onFrame() {
    if (service<Input>().keyWentDown("Space")) Change();
}

void TVScript::Change() {
    // Works on a copy, from which each spot is struck once drawn, so no two sprites share one.
    // With three sprites and two spots, the third sprite stays where it is.
    std::vector<Handle<Object>> vacant = _spots;
    for (const Handle<Object>& sprite : _sprites) {
        if (vacant.empty()) return;
        const auto spot = vacant.begin() + random().below(0, static_cast<int>(vacant.size()));
        if (sprite && *spot) sprite->transform().placeAt((*spot)->transform());
        vacant.erase(spot);
    }
}

}  // namespace tessaroon
