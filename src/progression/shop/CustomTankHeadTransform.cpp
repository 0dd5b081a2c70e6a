/*
 * Moves the object to its parent's origin when enabled, keeping its rotation.
 */
#include "progression/shop/CustomTankHeadTransform.h"

#include "engine/core/GameObject.h"

namespace progression {

void CustomTankHeadTransform::OnEnable() {
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace progression
