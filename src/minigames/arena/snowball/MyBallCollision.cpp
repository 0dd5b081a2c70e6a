/*
 * Reads the tag of whatever the carried ball touches and hands the outcome to a player: another
 * player is hit, while the edge or a flying ball ends the carrying through the owner.
 */
#include "minigames/arena/snowball/MyBallCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/snowball/SnowBallPlayer.h"

namespace minigames {

void MyBallCollision::Awake() {
    if (!SnowBallPlayer.IsValid()) {
        SnowBallPlayer = GetComponentInParent<minigames::SnowBallPlayer>();
    }
}

void MyBallCollision::Burst() {
    if (SnowEffectPrefab) {
        engine::Instantiate(SnowEffectPrefab, GetTransform().Position(), GetTransform().Rotation());
    }
}

void MyBallCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (other == nullptr || !SnowBallPlayer.IsValid()) {
        return;
    }
    if (other->CompareTag("Player")) {
        if (other->Name() != Name()) {
            if (auto* player = other->GetComponent<minigames::SnowBallPlayer>()) {
                player->HitPlayer();
            }
        }
    } else if (other->CompareTag("Ground")) {
        // The burst takes its place from the ball's transform, so it comes before the owner is
        // told to let the ball go.
        Burst();
        SnowBallPlayer->PushTheBall();
    } else if (other->CompareTag("Ball")) {
        Burst();
        SnowBallPlayer->DeactivateMyBall();
    }
}

}  // namespace minigames
