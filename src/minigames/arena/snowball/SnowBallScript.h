#pragma once

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/arena/snowball/SnowBallTuning.h"

namespace engine {
struct Collision2D;
}

namespace minigames {

// A launched snowball, named like the player who threw it, flying along its up axis. It throws a
// player it hits back (never its own thrower) and bursts; against another ball both burst; on the
// edge it stops touching anything and rolls on, faster and shrinking, until it is gone 2 s later.
class SnowBallScript : public engine::Component {
public:
    float ForcePower = kSnowBall.ballSpeed;
    float JumpPower = 0.0f;  // the push handed to a hit player; negative, away from the ball
    engine::Template SnowEffect;
    bool IsGrounded = false;
    glm::vec3 NewScale{kSnowBall.shrinkPerFrame};
    engine::Ref<engine::Collider2D> MyCollider;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Rigidbody2D> rb;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Burst();
    bool done_ = false;
};

}  // namespace minigames
