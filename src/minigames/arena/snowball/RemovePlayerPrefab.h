#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/arena/snowball/SnowBallTuning.h"

namespace minigames {

// The figure of a player who is out: it slides on the way the hit pushed it, shrinking, with a
// falling sound, and is gone after 2 s.
class RemovePlayerPrefab : public engine::Component {
public:
    float ForcePower = 0.0f;  // the push of the ball that threw the player out (negative)
    glm::vec3 NewScale{kSnowBall.shrinkPerFrame};
    engine::AudioClipPtr FallingSound;
    engine::Ref<engine::AudioSource> Source;

    void Start() override;
    void Update() override;
};

}  // namespace minigames
