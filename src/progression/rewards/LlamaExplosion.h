#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progression/rewards/UiBody.h"

namespace progression {

// A piece of a burst llama: pushed once along its own up direction when it appears.
class LlamaExplosion : public engine::Component {
public:
    engine::Ref<UiBody> rb;
    float ForcePower = 1500.0f;

    void Start() override;
};

}  // namespace progression
