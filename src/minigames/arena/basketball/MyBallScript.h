#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arena/basketball/BasketballTuning.h"

namespace minigames {

// The ball a basketball player carries: it dribbles (shrinks to the floor and grows back with a
// bounce sound every 0.67 s) and spins, and can be stolen only 0.3 s after it was shown.
class MyBallScript : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Ball1, Ball2;
    float Hittimer = 0.0f;
    engine::Ref<engine::Collider2D> Col;
    engine::ObjectRef BallImg;
    glm::vec3 SmallScale{0.2201973f};
    glm::vec3 BigScale{0.2913203f};
    int SizaCount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ColActive();
};

}  // namespace minigames
