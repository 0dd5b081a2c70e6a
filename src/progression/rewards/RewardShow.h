#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace progression {

// What every reward screen does with its scene objects and sounds: show or hide an object that
// may be missing, play a clip on a source that may be missing, ask whether a video is loaded.
struct RewardShow {
    static void Show(const engine::ObjectRef& object, bool shown) {
        if (object.IsValid()) {
            object->SetActive(shown);
        }
    }
    static void Play(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& clip) {
        if (source.IsValid() && clip) {
            source->PlayOneShot(clip);
        }
    }
    // A rewarded video is loaded and the advertising service can show it.
    static bool VideoReady();
};

}  // namespace progression
