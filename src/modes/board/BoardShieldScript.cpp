/*
 * Grows the object from NewScale to MyScale over 0.45 s after each enable, then leaves its scale
 * alone until the next one.
 */
#include "modes/board/BoardShieldScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace modes {

void BoardShieldScript::OnEnable() {
    GetTransform().SetLocalScale(NewScale);
    elapsed = 0.0f;
    transition = true;
}

void BoardShieldScript::Update() {
    if (!transition) {
        return;
    }
    elapsed += engine::Time::DeltaTime() / 0.45f;
    // Mixes from the current scale, not from NewScale, so the steps compound and the growth slows
    // down near full size.
    GetTransform().SetLocalScale(
        glm::mix(GetTransform().LocalScale(), MyScale, std::clamp(elapsed, 0.0f, 1.0f)));
    if (elapsed > 1.0f) {
        elapsed = 0.0f;
        transition = false;
        GetTransform().SetLocalScale(MyScale);
    }
}

}  // namespace modes
