/*
 * Moves the bolt by speed times frame time, so its pace does not depend on the frame rate, and
 * destroys it once MoveAndLeave reports it out.
 */
#include "minigames/shooting/ninja/LaserBulletScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "minigames/shooting/ninja/NinjaTuning.h"
#include "minigames/shooting/ninja/SpaceShipScript.h"

namespace minigames {

void LaserBulletScript::Update() {
    if (SpaceShipScript::MoveAndLeave(GetTransform(), kNinja.laserSpeed * engine::Time::DeltaTime())) {
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace minigames
