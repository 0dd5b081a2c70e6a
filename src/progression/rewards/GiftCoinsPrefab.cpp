/*
 * Start tilts the coin before pushing it, so the kick follows the tilt; without a body the coin is
 * only tilted.
 */
#include "progression/rewards/GiftCoinsPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace progression {

void GiftCoinsPrefab::Start() {
    GetGameObject().GetTransform().SetLocalEulerAngles(
        {0.0f, 0.0f, engine::Random::Range(-AngleRot, AngleRot)});
    if (rb.IsValid()) {
        rb->PushUp(engine::Random::Range(ManForcePower, MaxForcePower));
    }
}

}  // namespace progression
