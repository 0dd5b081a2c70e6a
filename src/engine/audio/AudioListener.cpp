/*
 * Forwards the global volume to the running engine's AudioSystem, which clamps and stores it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    AudioSystem::Get().SetListenerVolume(volume);
}

float AudioListener::GetVolume() {
    return AudioSystem::Get().ListenerVolume();
}

}  // namespace engine
