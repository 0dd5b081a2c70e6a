#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progression/rewards/UiBody.h"

namespace progression {

// On each thrown coin: a random tilt of at most AngleRot degrees and one kick along the coin's
// new up direction, of a strength between the two powers.
class GiftCoinsPrefab : public engine::Component {
public:
    engine::Ref<UiBody> rb;
    float AngleRot = 35.0f;
    float ManForcePower = 1300.0f;
    float MaxForcePower = 2100.0f;

    void Start() override;
};

}  // namespace progression
