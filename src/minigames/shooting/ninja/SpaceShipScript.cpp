/*
 * Draws a ship's size, speed and gun state once at the start, then flies it on each frame and
 * destroys it as soon as it is out of view, before a volley can leave.
 */
#include "minigames/shooting/ninja/SpaceShipScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/shooting/ninja/NinjaTuning.h"

namespace minigames {

bool SpaceShipScript::MoveAndLeave(engine::Transform& self, float distance) {
    self.Translate(self.Right() * distance);
    const glm::vec3 at = self.Position();
    // A ship exactly on the limit, at x = 12, still counts as in view.
    return std::abs(at.x) > kNinja.viewHalfWidth || std::abs(at.y) > kNinja.viewHalfHeight;
}

void SpaceShipScript::Start() {
    // The upper bound is left out, so this gives 1 or 2, and only a 1 fires.
    IsShooting = engine::Random::Range(1, 3);
    SizeValue = engine::Random::Range(kNinja.shipSizeLow, kNinja.shipSizeHigh);
    GetTransform().SetLocalScale(glm::vec3(SizeValue));
    Speed = engine::Random::Range(kNinja.shipSpeedLow, kNinja.shipSpeedHigh);
}

void SpaceShipScript::Update() {
    const float dt = engine::Time::DeltaTime();
    if (MoveAndLeave(GetTransform(), Speed * dt)) {
        engine::Destroy(&GetGameObject());
        return;
    }
    if (IsShooting != 1) {
        return;
    }
    ShootTime += dt;
    if (ShootTime >= kNinja.volleyEvery) {
        for (const engine::ObjectRef& muzzle : ShootTransform) {
            if (muzzle.IsValid() && BulletPrefab) {
                engine::Instantiate(BulletPrefab, muzzle->GetTransform().Position(),
                                    muzzle->GetTransform().Rotation());
            }
        }
        // Time beyond the 0.4 s is dropped, so a slow frame brings one volley, not two.
        ShootTime = 0.0f;
    }
}

}  // namespace minigames
