/*
 * Flies a shell from one random push until it slows down, meets a ship or outlives LifeTime. Start
 * pushes it, FixedUpdate watches the speed, and the collision handler sinks a ship; spent_ lets
 * only the first of these last two endings take effect.
 */
#include "minigames/shooting/sea/BigCannonBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/Collision2D.h"
#include "minigames/shooting/sea/SeaTuning.h"
#include "minigames/shooting/sea/ShipPlayerScript.h"

namespace minigames {

void BigCannonBall::Start() {
    ForcePower = engine::Random::Range(MinPower, MaxPower);
    // This backstop removes a shell that is still moving, with no splash and no mine.
    engine::Destroy(&GetGameObject(), LifeTime);
    if (rb.IsValid()) {
        rb->AddForce(glm::vec2(GetTransform().Right()) * ForcePower, engine::ForceMode2D::Impulse);
    }
}

void BigCannonBall::FixedUpdate() {
    if (spent_ || !rb.IsValid()) {
        return;
    }
    MoveSpeed = glm::length(rb->Velocity());
    // The first step after the push has not moved the body yet.
    if (!launched_) {
        // Without this wait the initial speed of 0 would pass the test below and the shell would
        // splash at the muzzle.
        launched_ = MoveSpeed > 0.0f;
        return;
    }
    if (MoveSpeed <= kSea.ballFallsShortAt) {
        spent_ = true;
        const glm::vec3 at = GetTransform().Position();
        if (Splash) {
            engine::Instantiate(Splash, at, GetTransform().Rotation());
        }
        if (IsMine && Mine) {
            engine::Instantiate(Mine, at, GetTransform().Rotation());
        }
        engine::Destroy(&GetGameObject());
    }
}

void BigCannonBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (spent_ || !collision.gameObject.IsValid() || !collision.gameObject->CompareTag("Player")) {
        return;
    }
    if (auto* ship = collision.gameObject->GetComponent<ShipPlayerScript>()) {
        spent_ = true;
        ship->DestroyPlayer();
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace minigames
