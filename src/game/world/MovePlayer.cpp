/*
 * Moves the player through a door while the screen is black. The interior is switched on before he
 * is placed in it, the return spot is updated by name, and his position is saved only after the
 * move. He stays claimed until the fade back in has begun.
 */
#include "world/MovePlayer.h"

#include "audio/AudioSource.h"
#include "core/Fades.h"
#include "core/Manager.h"
#include "core/OutdoorScenes.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "core/UIHolder.h"
#include "scene/Faults.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"

namespace tessaroon {

void MovePlayer::describe(Schema<MovePlayer>& schema) {
    schema.field("Destination", &MovePlayer::Destination);
    schema.field("ReturnDestination", &MovePlayer::ReturnDestination);
    schema.field("sound", &MovePlayer::sound);
}

// An object of this name is an exit whatever its data says: with no Destination, sequence falls
// back to the manager's return spot.
void MovePlayer::onEnable() {
    if (object().name == "CenterTrigger") Destination = nullptr;
}

// Checks two rules that sequence depends on: a door to "CenterSpot" has a return spot, and the
// name of a return spot leads back to that very object, as only the name is passed on.
void MovePlayer::validate(Faults& faults) const {
    if (!ReturnDestination) {
        if (Destination && Destination->object().name == "CenterSpot") {
            faults.add(transform().where(), "a healing centre's door needs a ReturnDestination");
        }
        return;
    }
    const std::string& name = ReturnDestination->object().name;
    if (object().resolve("/" + name) != &ReturnDestination->object()) {
        faults.add(transform().where(),
                   "the return spot '" + name + "' is stored by name, but has a namesake");
    }
}

Routine MovePlayer::sequence() {
    p->allowWalking(false);
    startFadeToBlack(*ui->blk, 0.4s);
    M->SFX->playOnce(sound);
    co_await 1s;

    // Taken before Sync is called below, so this trip still uses the return spot set by an earlier
    // door.
    const Handle<Transform> spot = Destination ? Destination : M->CenterReturnSpot;
    openInterior(spot->object().name);
    p->placeAt(*spot);
    if (ReturnDestination) M->Sync(ReturnDestination->object().name);
    p->SavePosition();

    ui->blk->fadeTo(0, 1s);
    ui->hush();
    p->allowWalking(true);
    p->release();
}

// Goes by the spot's name; other names open nothing. The centre's branch dereferences
// ReturnDestination untested, relying on the rule in validate. The last centre is stored under a
// key for each outdoor scene.
void MovePlayer::openInterior(const std::string& spot) {
    if (spot == "MartSpot") M->MartGO->setActive(true);
    if (spot != "CenterSpot") return;
    M->CenterGO->setActive(true);
    if (const OutdoorScene* outdoors = outdoorScene(scene().name())) {
        PlainPrefs::setString(outdoors->key(savedKeys::lastCenter),
                              ReturnDestination->object().name);
    }
}

}  // namespace tessaroon
