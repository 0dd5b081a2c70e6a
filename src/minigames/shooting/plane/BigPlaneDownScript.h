#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace minigames {

// The wreck of a target plane: it spins down one of four ways with a whine, then bursts where
// its body has fallen and is gone.
class BigPlaneDownScript : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> DownSound;
    engine::ObjectRef Base;
    engine::Template Explosion;
    engine::Template Effect;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::AudioSource> Source;
    float FallFor = 1.9f;

    void Start() override;
    void DestroyObject();
};

}  // namespace minigames
