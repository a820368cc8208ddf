/*
 * Makes AudioSource known to the registry under its content name.
 */
#include "audio/Components.h"

#include "audio/AudioSource.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerAudioComponents(Registry& registry) {
    registry.add<AudioSource>("AudioSource");
}

}  // namespace tessaroon
