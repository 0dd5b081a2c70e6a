#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace progression {

// A whoosh twice, at set delays, each time its object is shown.
class OpenGiftSound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr WooshSound;
    float WaitTime1 = 0.1f;
    float WaitTime2 = 0.35f;

    void OnEnable() override;

private:
    engine::Routine Whoosh();
};

}  // namespace progression
