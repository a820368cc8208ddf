/*
 * Turns the player's entry into an area into a saved place, a brief title and a change of music.
 * onWake() must have found the Manager first, as entry reaches the text, the notifier and the
 * audio source through M.
 */
#include "world/TownMusic.h"

#include "audio/AudioSource.h"
#include "core/Manager.h"
#include "core/MusicFade.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/SavedKeys.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

void TownMusic::describe(Schema<TownMusic>& schema) {
    schema.field("Place", &TownMusic::Place, required);
}

void TownMusic::onWake() {
    M = scene().find<Manager>();
}

void TownMusic::onPlayerEnter(Object& /*player*/) {
    const StoryArea* area = findArea(Place);
    if (area) {
        // Saved before the encounter test, so the place is kept even when the rest is skipped.
        PlainPrefs::setString(savedKeys::lastArea, std::string(area->place));
    } else {
        log().info("none");
    }
    // The player can walk on while a wild battle fades in; its music then stays.
    if (!scene().find<Player_Story>()->canEncounter) return;

    if (area && !area->title.empty()) {
        M->TownNotifierText->text = area->title;
        M->Notifier->setActive(true);
    }
    AudioSource& music = *M->BackGroundAudio;
    music.loop = true;
    // area->music is a pointer to a member of Audio_Story; without an area the present clip is
    // passed on.
    switchMusic(music, area ? *scene().find<Audio_Story>().*area->music : music.clip);
    start(hideNotifier());
}

Routine TownMusic::hideNotifier() {
    co_await 2.1s;
    M->Notifier->setActive(false);
}

}  // namespace tessaroon
