/*
 * Runs the free ball from its kick to the moment it leaves play. A contact either scores a goal or
 * gives the ball to a player or keeper, and in both cases the ball is switched off through Gone().
 * IsNotDestroy guards the contact handlers, so one ball is not taken twice. Spawning a kicked ball
 * clears that flag again.
 */
#include "minigames/arena/soccer/BallScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/soccer/GoalkeeperScript.h"
#include "minigames/arena/soccer/SoccerGameController.h"
#include "minigames/arena/soccer/SoccerPlayer.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void BallScript::Start() {
    objectPooler = shell::ObjectPoller::Instance;
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        SoccerGameController = camera->GetComponent<::minigames::SoccerGameController>();
    }
}

// A reused ball still has its old flag and velocity, so both are reset before the kick; otherwise
// it would ignore contacts or fly off at the wrong speed.
void BallScript::OnObjectSpawn() {
    if (IsField) {
        return;
    }
    IsNotDestroy = false;
    if (rb.IsValid()) {
        rb->SetVelocity(glm::vec2(0.0f));
        rb->AddForce(glm::vec2(GetTransform().Up()) * ForcePower, engine::ForceMode2D::Impulse);
    }
}

void BallScript::Update() {
    if (Anim.IsValid() && rb.IsValid()) {
        Anim->Play("SoccerBallAnimation");
        // At a speed of 3 the clip plays at its normal rate, at 1.5 at half.
        Anim->SetSpeed("SoccerBallAnimation", glm::length(rb->Velocity()) / 3.0f);
    }
}

void BallScript::Gone() {
    IsNotDestroy = true;
    GetGameObject().SetActive(false);
}

void BallScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsNotDestroy) {
        return;
    }
    const bool intoRedGoal = other.GetGameObject().CompareTag("RedTeam");
    if (!intoRedGoal && !other.GetGameObject().CompareTag("BlueTeam")) {
        return;
    }
    if (SoccerGameController.IsValid()) {
        // The tag names the goal that was entered, so the point goes to the other team.
        intoRedGoal ? SoccerGameController->BlueGoal() : SoccerGameController->RedGoal();
    }
    if (objectPooler.IsValid()) {
        objectPooler->SpawnFromPool("Star", GetTransform().Position(), GetTransform().Rotation());
    }
    Gone();
}

void BallScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsNotDestroy || !collision.gameObject.IsValid()) {
        return;
    }
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag("Player")) {
        auto* player = other.GetComponent<SoccerPlayer>();
        if (player != nullptr && !player->IsHaveBall) {
            // Gone() comes first so that the flag is set before the player takes over.
            Gone();
            player->SetBall();
        }
    } else if (other.CompareTag("Rocket")) {
        if (auto* keeper = other.GetComponent<GoalkeeperScript>(); keeper != nullptr && !keeper->IsHaveBall) {
            Gone();
            keeper->SetBall();
        }
    }
}

// A pick-up trigger ends here even when its owner already has a ball; other triggers get the goal
// check.
void BallScriptLevel2::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsNotDestroy) {
        return;
    }
    if (other.GetGameObject().CompareTag("Line1")) {
        if (auto* player = other.GetGameObject().GetComponentInParent<SoccerPlayer>();
            player != nullptr && !player->IsHaveBall) {
            Gone();
            player->SetBall();
        }
        return;
    }
    BallScript::OnTriggerEnter2D(other);
}

}  // namespace minigames
