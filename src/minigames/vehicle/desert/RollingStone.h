#pragma once

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/vehicle/desert/SnowTuning.h"

namespace minigames {

// What every stone of the snow round does: it puts out every player it touches and rolls on,
// and at the far side ("Finish") it stops, shrinks and vanishes in a puff of snow.
class RollingStone : public engine::Component {
public:
    float RandomCount = 1.0f;
    glm::vec3 NewScale{kSnow.shrinkTo};
    bool IsTransform = false;
    engine::AudioClipPtr BumpSound;
    engine::Template SmokePrefab;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void CreateSmoke();

protected:
    // A random size and a random voice for the stone.
    void Size();
    // The shrinking at the far side, a step a frame.
    void Shrink();
};

}  // namespace minigames
