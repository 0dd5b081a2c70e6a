#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames {

// A splash of paint where a ball landed, made a child of what it hit so that it rides along. It
// takes one of its drawings at random; a hit splash wobbles the target it landed on (its
// "TargetHitAnimation", when it has one), plays one of its two hit sounds and lies above every
// miss splash, which only plays its miss sound.
class PaintSplashScript : public engine::Component {
public:
    bool IsMiss = false;
    std::vector<std::string> SplashImg;
    std::array<engine::AudioClipPtr, 2> HitSound;
    engine::AudioClipPtr Misssound;
    engine::Ref<engine::SpriteRenderer> SR;
    engine::Ref<engine::AudioSource> Source;

    void Start() override;
};

}  // namespace minigames
