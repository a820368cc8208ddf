/*
 * Ties the story's sound clips to their names in the data and keeps their holder across scenes.
 * makeIfMissing spawns the prefab only if the scene has no holder, and onWake marks the new object
 * to be kept, so that a later search finds it again.
 */
#include "core/Audio_Story.h"

#include "audio/AudioSource.h"
#include "scene/Object.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

// No field is marked `required`, so a clip may be left unset. The quoted names are the link to the
// stored data, and a changed one would no longer match it.
void Audio_Story::describe(Schema<Audio_Story>& schema) {
    schema.field("QuenbyTown", &Audio_Story::QuenbyTown);
    schema.field("Route2", &Audio_Story::Route2);
    schema.field("Marrowick", &Audio_Story::Marrowick);
    schema.field("Mart", &Audio_Story::Mart);
    schema.field("Center", &Audio_Story::Center);
    schema.field("TamskGym", &Audio_Story::TamskGym);
    schema.field("TamskBattle", &Audio_Story::TamskBattle);
    schema.field("TrainerBattle", &Audio_Story::TrainerBattle);
    schema.field("MarrowickForest", &Audio_Story::MarrowickForest);
    schema.field("BrumholtCity", &Audio_Story::BrumholtCity);
    schema.field("NetherLution", &Audio_Story::NetherLution);
    schema.field("Cave", &Audio_Story::Cave);
    schema.field("Ossary", &Audio_Story::Ossary);
    schema.field("WildBattle", &Audio_Story::WildBattle);
    schema.field("XPUP", &Audio_Story::XPUP);
    schema.field("Olopton", &Audio_Story::Olopton);
    schema.field("BagNoise", &Audio_Story::BagNoise);
    schema.field("SFX1", &Audio_Story::SFX1);
    schema.field("Fire", &Audio_Story::Fire);
    schema.field("Bubble", &Audio_Story::Bubble);
    schema.field("Hit1", &Audio_Story::Hit1);
    schema.field("Scratch", &Audio_Story::Scratch);
    schema.field("Bite", &Audio_Story::Bite);
    schema.field("Punch", &Audio_Story::Punch);
    schema.field("Purchase", &Audio_Story::Purchase);
    schema.field("voices", &Audio_Story::voices);
}

void Audio_Story::makeIfMissing(Scene& scene) {
    // Can be called at the start of each scene, since a kept holder turns the call into a mere
    // search.
    if (!scene.find<Audio_Story>()) scene.spawn(Prefab{prefab});
}

void Audio_Story::playVoice(AudioSource& source) const {
    // An empty list offers nothing to draw from, so this test has to come before the pick.
    if (!voices.empty()) source.playOnce(random().pick(voices));
}

void Audio_Story::onWake() {
    object().keepAcrossScenes();
}

}  // namespace tessaroon
