/*
 * Carries a paint ball from its launch to its hit: it is pushed off when handed out, and on a zone
 * it leaves a splash, reports its points to the controller on the main camera and switches itself
 * off.
 */
#include "minigames/shooting/paint/PaintGameBulletScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/shooting/paint/PaintGameController.h"
#include "minigames/shooting/paint/PaintTuning.h"

namespace minigames {

void PaintGameBulletScript::Awake() {
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        Controller = camera->GetComponent<PaintGameController>();
    }
}

void PaintGameBulletScript::OnObjectSpawn() {
    if (!rb.IsValid()) {
        return;
    }
    // A ball taken back in flight would otherwise add its old speed to the new push.
    rb->SetVelocity({0.0f, 0.0f});
    rb->SetAngularVelocity(0.0f);
    // The push follows the ball's up axis at this moment, so it has to be placed and turned before
    // this call.
    const glm::vec3 up = GetTransform().Up();
    rb->AddForce(glm::vec2(up) * ForcePower, engine::ForceMode2D::Impulse);
}

int PaintGameBulletScript::PointsFor(const engine::GameObject& zone) {
    if (zone.CompareTag("Track1")) {
        return kPaint.outerPoints;
    }
    if (zone.CompareTag("Track2")) {
        return kPaint.middlePoints;
    }
    if (zone.CompareTag("Track3")) {
        return kPaint.innerPoints;
    }
    // 0 and -1 differ: a crate stops the ball without points, any other tag is ignored.
    return zone.CompareTag("Box") ? 0 : -1;
}

void PaintGameBulletScript::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& hit = other.GetGameObject();
    const int points = PointsFor(hit);
    // A ball that meets two zones at once counts for the first only, as that hit has switched it
    // off.
    if (points < 0 || !GetGameObject().ActiveSelf()) {
        return;
    }
    if (Splash) {
        engine::GameObject* splash =
            engine::Instantiate(Splash, GetTransform().Position(), GetTransform().Rotation());
        splash->GetTransform().SetParent(&hit.GetTransform());
    }
    if (points > 0 && Controller.IsValid()) {
        Controller->AddScore(playerID, points);  // refused outside play; shows the new score
    }
    GetGameObject().SetActive(false);
}

}  // namespace minigames
