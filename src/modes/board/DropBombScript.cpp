/*
 * Shrinks the bomb towards NewScale, then swaps it for an explosion at the same place and
 * rotation.
 */
#include "modes/board/DropBombScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace modes {

void DropBombScript::Update() {
    if (!transition) {
        return;
    }
    elapsed += engine::Time::DeltaTime() / 7.0f;
    GetTransform().SetLocalScale(
        glm::mix(GetTransform().LocalScale(), NewScale, std::clamp(elapsed, 0.0f, 1.0f)));
    // Elapsed counts in sevenths of a second, so 0.2 is reached after 0.2 * 7 = 1.4 s.
    if (elapsed <= 0.2f) {
        return;
    }
    transition = false;
    if (ExplosionPrefab) {
        // The explosion takes over the bomb's name before the bomb is destroyed.
        engine::Instantiate(ExplosionPrefab, GetTransform().Position(), GetTransform().Rotation())
            ->SetName(GetGameObject().Name());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace modes
