/*
 * Carries a pooled target plane from its spawn back to its pool. OnObjectSpawn readies it for a
 * flight, Takedamage lowers Health, and Update moves it and acts once the health is gone. Whether
 * it is shot down or flies out of sight, it is set inactive and not destroyed, so the same object
 * can fly again.
 */
#include "minigames/shooting/plane/BigPlaneScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/shooting/plane/PlaneTuning.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void BigPlaneScript::OnEnable() {
    // The size and speed are drawn once and stay with the pooled plane.
    if (!sized_) {
        sized_ = true;
        PlaneSize = engine::Random::Range(kPlane.sizeMin, kPlane.sizeMax);
        Speed = engine::Random::Range(kPlane.speedMin, kPlane.speedMax);
        GetTransform().SetLocalScale(glm::vec3(PlaneSize));
    }
}

void BigPlaneScript::OnObjectSpawn() {
    Health = kPlane.health;
    // Starting with the full gap already passed lets the first hit of a flight count at once.
    DamageTimer = kPlane.damageGap;
    engine::SetActive(WhiteBody, false);
}

void BigPlaneScript::Takedamage() {
    if (DamageTimer >= kPlane.damageGap) {
        Health -= kPlane.damagePerHit;
        engine::SetActive(WhiteBody, true);
        Invoke(&BigPlaneScript::WhideBodyOff, kPlane.flashFor);
        if (Source.IsValid() && !HitSounds.empty()) {
            const auto& clip =
                HitSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(HitSounds.size())))];
            if (clip) {
                Source->PlayOneShot(clip);
            }
        }
    }
    // Hits that take no health restart the gap too. With a gap of 0.06 s, hits at 0, 0.04 and 0.08
    // s take health only once, since each later one comes 0.04 s after the one before.
    DamageTimer = 0.0f;
}

void BigPlaneScript::WhideBodyOff() {
    engine::SetActive(WhiteBody, false);
}

void BigPlaneScript::Update() {
    const float dt = engine::Time::DeltaTime();
    DamageTimer += dt;
    // The end is settled here and not in Takedamage, so the plane comes down once however many
    // bullets met it since the last Update.
    if (Health <= 0.0f) {
        ComeDown();
        return;
    }
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() - GetTransform().Right() * Speed * dt);
    // Past the left edge it is out of reach for good: back to its pool.
    if (GetTransform().Position().x < -kPlane.outOfSightX) {
        GetGameObject().SetActive(false);
    }
}

void BigPlaneScript::ComeDown() {
    const glm::vec3 at = GetTransform().Position();
    const glm::quat facing = GetTransform().Rotation();
    // The roll is 1 to 100, so wreckChance is a percentage: a value of 70 would give a wreck on 1
    // to 70 and a blast on the rest.
    if (engine::Random::Range(1, 101) <= kPlane.wreckChance) {
        if (BigplaneDown) {
            engine::GameObject* wreck = engine::Instantiate(BigplaneDown, at, facing);
            // Sizes differ from plane to plane, so the wreck takes over the scale of the one it
            // replaces.
            wreck->GetTransform().SetLocalScale(GetTransform().LocalScale());
        }
    } else if (shell::ObjectPoller::Instance.IsValid()) {
        shell::ObjectPoller::Instance->SpawnFromPool("Explosion", at, facing);
    }
    // The flash and its pending switch-off are cleared so that neither carries over into the
    // plane's next flight.
    CancelInvoke(&BigPlaneScript::WhideBodyOff);
    engine::SetActive(WhiteBody, false);
    GetGameObject().SetActive(false);
}

}  // namespace minigames
