/*
 * Aims a cannon and times its shots. Each Update first handles the target, then lowers ShootTimer
 * while IsSMove is set; when the timer is out and a target is present, Shoot is queued, and Shoot
 * draws the next wait.
 */
#include "minigames/shooting/sea/CannonScript.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/shooting/sea/SeaTuning.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

void CannonScript::Start() {
    ShootTimer = engine::Random::Range(kSea.firstShotMin, kSea.firstShotMax);
}

void CannonScript::Update() {
    const float dt = engine::Time::DeltaTime();
    Sensors(dt);
    if (IsSMove) {
        ShootTimer -= dt;
    }
}

void CannonScript::Sensors(float dt) {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    if (!Puck.IsValid()) {
        return;
    }
    // Aiming stops once the timer is out, so the ship has the fuse delay to leave the line of
    // fire.
    if (ShootTimer > 0.0f) {
        const glm::vec2 to = glm::vec2(Puck->GetTransform().Position() - GetTransform().Position());
        const glm::quat facing = glm::angleAxis(std::atan2(to.y, to.x), glm::vec3(0.0f, 0.0f, 1.0f));
        // A ship straight above gives atan2(1, 0), or 90 degrees; each frame covers a share of the
        // remaining turn, 0.082 of it at 0.02 s.
        GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), facing, std::min(1.0f, dt * 4.1f)));
    }
    if (ShootTimer <= kSea.fuseShowsAt && !IsActive) {
        engine::SetActive(Dinamite, true);
        IsActive = true;
    }
    if (!IsReady && IsSMove && ShootTimer <= 0.0f) {
        Invoke(&CannonScript::Shoot, kSea.fuseBurns);
        // Keeps later frames from queueing more shots until Shoot clears it.
        IsReady = true;
    }
}

void CannonScript::Shoot() {
    ShootTimer = engine::Random::Range(kSea.nextShotMin, kSea.nextShotMax);
    if (Anim.IsValid()) {
        Anim->Play("CannonShootAnimation");
    }
    IsReady = false;
    engine::SetActive(Dinamite, false);
    IsActive = false;
    const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? ShootSound1 : ShootSound2;
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
    const engine::Template& shot = engine::Random::Range(1, 3) == 2 ? CannonMine : CannonBall;
    if (shot && Balltransform.IsValid()) {
        const engine::Transform& muzzle = Balltransform->GetTransform();
        engine::Instantiate(shot, muzzle.Position(), muzzle.Rotation());
    }
}

}  // namespace minigames
