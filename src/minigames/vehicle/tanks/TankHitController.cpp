#include "minigames/vehicle/tanks/TankHitController.h"

#include "engine/core/GameObject.h"
#include "minigames/vehicle/tanks/TankPlayer.h"

namespace minigames {

void TankHitController::RemoveTank() {
    if (!MyTank.IsValid()) {
        return;
    }
    MyTank->SetActive(false);
    engine::SetActive(SpawnAnim, true);
    StartCoroutine(Respawn());
}

engine::Routine TankHitController::Respawn() {
    co_await engine::WaitForSeconds(RespawnDelay);
    engine::SetActive(SpawnAnim, false);
    if (!MyTank.IsValid()) {
        co_return;
    }
    MyTank->GetTransform().SetPosition(GetTransform().Position());
    MyTank->GetTransform().SetEulerAngles({0.0f, 0.0f, Facing});
    if (auto* body = MyTank->GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({0.0f, 0.0f});
    }
    MyTank->SetActive(true);
}

}  // namespace minigames
