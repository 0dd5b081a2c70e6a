/*
 * Runs a fixed turret each frame: it advances the shot timer, turns an aiming turret towards its
 * sensor's current target, then fires from every usable muzzle once the timer is due. Each shot
 * gets the turret's name and, if it has a BooletScript, its team.
 */
#include "minigames/vehicle/tanks/TurrelScript.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/tanks/BooletScript.h"

namespace minigames {

void TurrelScript::Update() {
    ShhotTimer += engine::Time::DeltaTime();
    if (IsNeedRotation && CheckTarget.IsValid()) {
        Puck = CheckTarget->Puck;
        if (Puck.IsValid()) {
            const glm::vec3 d = GetTransform().Position() - Puck->GetTransform().Position();
            // The drawing's barrel points along +x; atan2(d.x, -d.y) is the angle of the up axis.
            const float angle = std::atan2(d.x, -d.y) * 57.29578f;
            const glm::quat target = glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1));
            // Each frame covers 2% of the remaining turn, so the swing slows as it nears the
            // target.
            GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), target, 0.02f));
        }
    }
    // The timer keeps running without a target, so an aiming turret that has waited long enough
    // fires as soon as one appears.
    if (ShhotTimer < ShootTime || (IsNeedRotation && !Puck.IsValid())) {
        return;
    }
    for (const engine::ObjectRef& muzzle : LaserTransform) {
        if (!muzzle.IsValid() || !LaserPrefab) {
            continue;
        }
        if (auto* animation = GetComponentInChildren<engine::Animation>()) {
            animation->Play("TurretShootAnimation");
        }
        engine::GameObject* shot = engine::Instantiate(LaserPrefab, muzzle->GetTransform().Position(),
                                                       muzzle->GetTransform().Rotation());
        shot->SetName(Name());
        if (auto* shell = shot->GetComponent<BooletScript>()) {
            shell->BulletTeamId = TeamID;
        }
    }
    ShhotTimer = 0.0f;
}

}  // namespace minigames
