#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace progression {

// Plays a click on the shop's source, when both are there.
inline void PlayShopSound(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& clip) {
    if (source.IsValid() && clip) {
        source->PlayOneShot(clip);
    }
}

}  // namespace progression
