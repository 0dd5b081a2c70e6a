#pragma once

#include "shell/decor/SpriteReflection.h"

namespace shell {

// A moving sprite's faint copy on the water: made when it starts, placed under the caster on
// every second frame.
class ActiveWaterReflection : public SpriteReflection {
public:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace shell
