#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

// One group of hazard cells on the floor. Started with its life time, it starts every cell;
// a second before the end the warning sounds, at the end the explosion, and half a second after
// it the group is gone. Both sounds and the removal are scheduled once per cell, so a group of
// six cells warns six times at once.
class HazardGroupScript : public engine::Component {
public:
    std::vector<engine::ObjectRef> Hazard;
    float MyLifeTime = 0.0f;
    float SoundTime = 0.0f;
    float HazardGroupLife = 3.6f;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr WarningSound;
    engine::AudioClipPtr ExplosionSound;

    void StartPlay();
    void PlaySound();
    void PlayExplosionSound();

private:
    void RemoveGroup();
};

}  // namespace minigames
