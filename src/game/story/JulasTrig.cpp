/*
 * Shows the appearance at the player's first entry and saves that it was seen. On later loads
 * onWake() finds the saved flag and removes both the appearance and the trigger.
 */
#include "story/JulasTrig.h"

#include "core/Prefs.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

constexpr std::string_view seenKey = "JulasEE";

}  // namespace

void JulasTrig::describe(Schema<JulasTrig>& schema) {
    schema.field("jlasaAnim", &JulasTrig::jlasaAnim, required);
}

void JulasTrig::onWake() {
    jlasaAnim->setActive(false);
    if (PlainPrefs::getInt(seenKey) < 1) return;
    jlasaAnim->destroy();
    object().destroy();
}

// The flag is saved before the show starts, so leaving midway doesn't bring it back. The
// 15.5-second timer is set on the appearance, so the trigger can go at once.
void JulasTrig::onPlayerEnter(Object& /*player*/) {
    PlainPrefs::setInt(seenKey, 1);
    jlasaAnim->setActive(true);
    jlasaAnim->destroyAfter(15.5s);
    object().destroy();
}

}  // namespace tessaroon
