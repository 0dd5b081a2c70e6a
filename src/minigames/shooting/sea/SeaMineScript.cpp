/*
 * Steers a mine toward the target its sensor reports until it either touches a ship or runs out of
 * time. Start sets the timer, Update does the chasing, and the two endings share spent_, so
 * whichever comes first shuts out the other.
 */
#include "minigames/shooting/sea/SeaMineScript.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "minigames/shooting/sea/ShipPlayerScript.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

void SeaMineScript::Start() {
    if (Source.IsValid() && StartSound) {
        Source->PlayOneShot(StartSound);
    }
    Invoke(&SeaMineScript::DestroyMine, LifeTime);
}

void SeaMineScript::Update() {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    if (!Puck.IsValid() || !rb.IsValid()) {
        return;
    }
    MoveSpeed = glm::length(rb->Velocity());
    const glm::vec2 to = glm::vec2(Puck->GetTransform().Position() - GetTransform().Position());
    const glm::quat facing = glm::angleAxis(std::atan2(to.y, to.x), glm::vec3(0.0f, 0.0f, 1.0f));
    // The turn covers only a fraction dt of the remaining angle each frame, so the mine swings
    // round slowly.
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), facing, std::min(1.0f, engine::Time::DeltaTime())));
    // Pushing only below 0.5 keeps the chase a creep; above that the mine drifts. The push follows
    // its present facing, which may still lag behind the target.
    if (MoveSpeed < 0.5f) {
        rb->AddForce(glm::vec2(GetTransform().Right()) * Speed);
    }
}

void SeaMineScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (spent_ || !collision.gameObject.IsValid() || !collision.gameObject->CompareTag("Player")) {
        return;
    }
    // An object tagged Player but without this script leaves the mine live.
    if (auto* ship = collision.gameObject->GetComponent<ShipPlayerScript>()) {
        spent_ = true;
        ship->DestroyPlayer();
        engine::Destroy(&GetGameObject());
    }
}

void SeaMineScript::DestroyMine() {
    if (spent_) {
        return;
    }
    spent_ = true;
    if (Explosion) {
        engine::Instantiate(Explosion, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
