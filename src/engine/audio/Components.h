/*
 * Declares the function that adds the audio components to a registry.
 */
#pragma once

namespace tessaroon {

class Registry;

void registerAudioComponents(Registry& registry);

}  // namespace tessaroon
