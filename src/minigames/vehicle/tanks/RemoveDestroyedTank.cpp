/*
 * Start draws a random lifetime and hands over to a coroutine, which waits it out, leaves smoke
 * where the wreck lies and destroys the wreck.
 */
#include "minigames/vehicle/tanks/RemoveDestroyedTank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/vehicle/tanks/TankTuning.h"

namespace minigames {

void RemoveDestroyedTank::Start() {
    // This replaces any LifeTime set before Start.
    LifeTime = engine::Random::Range(kTanks.wreckFrom, kTanks.wreckTo);
    StartCoroutine(Remove());
}

engine::Routine RemoveDestroyedTank::Remove() {
    co_await engine::WaitForSeconds(LifeTime);
    if (SmokePrefab) {
        engine::Instantiate(SmokePrefab, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
