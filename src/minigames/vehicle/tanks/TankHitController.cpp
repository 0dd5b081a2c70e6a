/*
 * Takes a tank out of play and brings it back through a coroutine started on this component rather
 * than on the tank, which is inactive meanwhile. RemoveTank stores the due time in backAt_,
 * ReturnsIn counts down to it, and Respawn makes it negative again.
 */
#include "minigames/vehicle/tanks/TankHitController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/tanks/TankPlayer.h"

namespace minigames {

void TankHitController::RemoveTank() {
    if (!MyTank.IsValid()) {
        return;
    }
    MyTank->SetActive(false);
    engine::SetActive(SpawnAnim, true);
    backAt_ = engine::Time::TimeSinceStartPrecise() + RespawnDelay;
    StartCoroutine(Respawn());
}

std::optional<float> TankHitController::ReturnsIn() const {
    if (backAt_ < 0.0) {
        return std::nullopt;
    }
    // The coroutine may resume a little after the due time, so the rest is held at 0 instead of
    // going negative.
    return static_cast<float>(std::max(0.0, backAt_ - engine::Time::TimeSinceStartPrecise()));
}

engine::Routine TankHitController::Respawn() {
    co_await engine::WaitForSeconds(RespawnDelay);
    engine::SetActive(SpawnAnim, false);
    backAt_ = -1.0;
    if (!MyTank.IsValid()) {
        co_return;
    }
    // Place, facing and speed are set before the tank is switched on, so it does not reappear with
    // its old motion.
    MyTank->GetTransform().SetPosition(GetTransform().Position());
    MyTank->GetTransform().SetEulerAngles({0.0f, 0.0f, Facing});
    if (auto* body = MyTank->GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({0.0f, 0.0f});
    }
    MyTank->SetActive(true);
}

}  // namespace minigames
