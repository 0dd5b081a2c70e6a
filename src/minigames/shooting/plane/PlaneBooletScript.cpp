/*
 * Flies a pooled bullet and settles what it meets, passing the score to the round's controller and
 * the damage to the target plane. The object's tag tells whose bullet it is: it gives the seat
 * that scores and is compared with the target's own tag. However a flight ends, the bullet is set
 * inactive and not destroyed, so the pool can hand it out again.
 */
#include "minigames/shooting/plane/PlaneBooletScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "minigames/shooting/plane/BigPlaneScript.h"
#include "minigames/shooting/plane/PlaneGameController.h"
#include "minigames/shooting/plane/PlaneTuning.h"

namespace minigames {

void PlaneBooletScript::Start() {
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        Controller = camera->GetComponent<PlaneGameController>();
    }
}

void PlaneBooletScript::Update() {
    GetTransform().Translate(GetTransform().Right() * ForcePower * engine::Time::DeltaTime());
    // Out of sight it can meet nothing any more: it waits in its pool instead of flying on.
    const glm::vec3 at = GetTransform().Position();
    // Taking absolute values lets one limit serve both opposite edges.
    if (std::abs(at.x) > kPlane.outOfSightX || std::abs(at.y) > kPlane.outOfSightY) {
        GetGameObject().SetActive(false);
    }
}

void PlaneBooletScript::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& met = other.GetGameObject();
    if (auto* target = met.GetComponent<BigPlaneScript>()) {
        // A negative seat means that the tag belongs to no team; the score is then skipped but the
        // damage below is still done.
        const int seat = PlaneGameController::SeatOfTeam(GetGameObject().Tag());
        if (Controller.IsValid() && seat >= 0) {
            // The score counts each target met, even when Takedamage takes no health because the
            // last hit was too recent.
            Controller->AddScore(seat, met.CompareTag(GetGameObject().Tag()) ? -1 : 1);
        }
        target->Takedamage();
        GetGameObject().SetActive(false);
    } else if (met.CompareTag("Player") || met.CompareTag("Ball")) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace minigames
