/*
 * Moves its object by a frame-time step in Update, while a coroutine begun in Start waits once and
 * then decides on removal.
 */
#include "minigames/common/WaterMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace minigames {

void WaterMover::Start() {
    StartCoroutine(RemoveObject());
}

void WaterMover::Update() {
    const glm::vec3 step = IsHazard ? GetTransform().Right() * -Speed : GetTransform().Up() * Speed;
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + step * engine::Time::DeltaTime());
}

engine::Routine WaterMover::RemoveObject() {
    co_await engine::WaitForSeconds(LifeTime);
    // Read after the wait, so IsPool may still change during it.
    if (!IsPool) {
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace minigames
