/*
 * Handles a stone's contacts and its end: a bump puts out a DesertPlayer, and the "Finish" trigger
 * stops the stone and sets IsTransform. That flag lets Shrink work while a delayed call to
 * CreateSmoke removes the stone. Size and Shrink are not called here; a derived stone has to call
 * them.
 */
#include "minigames/vehicle/desert/RollingStone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/vehicle/desert/DesertPlayer.h"

namespace minigames {

void RollingStone::Size() {
    if (Source.IsValid()) {
        Source->SetPitch(engine::Random::Range(kSnow.pitchLow, kSnow.pitchHigh));
    }
    RandomCount = engine::Random::Range(kSnow.sizeLow, kSnow.sizeHigh);
    GetTransform().SetLocalScale(glm::vec3(RandomCount));
}

void RollingStone::Shrink() {
    if (IsTransform) {
        // Each call covers a fixed share of the remaining difference, so shrinking slows toward
        // the end and its pace depends on how often this is called.
        GetTransform().SetLocalScale(glm::mix(GetTransform().LocalScale(), NewScale, kSnow.shrinkFactor));
    }
}

void RollingStone::OnTriggerEnter2D(engine::Collider2D& other) {
    // Once the stone is vanishing, another contact must not schedule CreateSmoke a second time.
    if (IsTransform || !other.GetGameObject().CompareTag("Finish")) {
        return;
    }
    if (rb.IsValid()) {
        rb->SetVelocity(glm::vec2(0.0f));
    }
    IsTransform = true;
    Invoke(&RollingStone::CreateSmoke, kSnow.vanishAfter);
}

void RollingStone::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (Source.IsValid() && BumpSound) {
        Source->PlayOneShot(BumpSound);
    }
    if (collision.CompareTag("Player") && collision.gameObject.IsValid()) {
        if (auto* player = collision.gameObject->GetComponent<DesertPlayer>()) {
            player->DestroyPlayer();
        }
    }
}

void RollingStone::CreateSmoke() {
    if (SmokePrefab) {
        engine::Instantiate(SmokePrefab, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
