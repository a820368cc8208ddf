/*
 * Plays clips through one audio source, found by name when none is set. PlaySFX() repeats the
 * lookup, so a speaker that appears after the start is still found.
 */
#include "world/helpers/Aud.h"

#include "audio/AudioSource.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void Aud::describe(Schema<Aud>& schema) {
    schema.field("sfx", &Aud::sfx);
    schema.method("PlaySFX", &Aud::PlaySFX);
    schema.method("CheckSFX", &Aud::CheckSFX);
}

void Aud::onStart() {
    CheckSFX();
}

void Aud::CheckSFX() {
    if (sfx) return;
    if (const auto speaker = scene().findNamed("SFX")) sfx = speaker->get<AudioSource>();
}

void Aud::PlaySFX(const SoundClip& a) {
    CheckSFX();
    if (sfx) sfx->playOnce(a);
}

}  // namespace tessaroon
