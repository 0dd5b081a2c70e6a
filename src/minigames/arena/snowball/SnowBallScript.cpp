/*
 * Drives a launched ball from the throw to its end. FixedUpdate keeps its speed, Update shrinks it
 * after it meets the edge, and the collision handler decides how it ends. PushTheBall supplies its
 * name, size and JumpPower after creating it, and a hit passes that push on to the player.
 */
#include "minigames/arena/snowball/SnowBallScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/snowball/SnowBallPlayer.h"

namespace minigames {

void SnowBallScript::Awake() {
    MyCollider = GetComponent<engine::Collider2D>();
    Anim = GetComponent<engine::Animation>();
    rb = GetComponent<engine::Rigidbody2D>();
    if (Anim.IsValid()) {
        Anim->Play("StoneAnimation");
    }
}

void SnowBallScript::FixedUpdate() {
    // The body carries the ball, so its contacts are reported; it always flies at full speed.
    if (rb.IsValid()) {
        // Set anew on every step, so bumps and drag cannot slow or divert the ball for long.
        rb->SetVelocity(glm::vec2(GetTransform().Up()) * ForcePower);
    }
}

void SnowBallScript::Update() {
    if (!rb.IsValid()) {
        GetTransform().Translate(GetTransform().Up() * ForcePower * engine::Time::DeltaTime());
    }
    if (IsGrounded) {
        // Shrinks per frame, not per second; the clamp stops the scale from going negative and
        // mirroring the sprite.
        GetTransform().SetLocalScale(glm::max(GetTransform().LocalScale() - NewScale, glm::vec3(0.0f)));
    }
}

void SnowBallScript::Burst() {
    if (SnowEffect) {
        engine::Instantiate(SnowEffect, GetTransform().Position(), GetTransform().Rotation());
    }
}

void SnowBallScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    // Destruction is delayed, so more contacts can still arrive; without this test one ball could
    // burst or hit twice.
    if (other == nullptr || done_ || IsGrounded) {
        return;
    }
    if (other->CompareTag("Player")) {
        if (other->Name() == Name()) {
            return;
        }
        if (auto* player = other->GetComponent<SnowBallPlayer>()) {
            // ThrowBack reads these on the player's next physics steps; the position is copied
            // because the ball will be gone by then.
            player->Target = GetTransform().Position();
            player->JumpPower = JumpPower;
            player->IsDamage = true;
        }
        done_ = true;
        Burst();
        engine::Destroy(&GetGameObject());
    } else if (other->CompareTag("Ground")) {
        Burst();
        if (MyCollider.IsValid()) {
            MyCollider->SetEnabled(false);
        }
        ForcePower *= kSnowBall.groundedSpeedUp;
        engine::Destroy(&GetGameObject(), kSnowBall.groundedLife);
        IsGrounded = true;
    } else if (other->CompareTag("Ball")) {
        done_ = true;
        Burst();
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace minigames
