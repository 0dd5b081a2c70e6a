#pragma once

#include "shell/decor/SpriteReflection.h"

namespace shell {

// A sprite's faint copy just behind it. A still caster gets it once when it starts; a pooled one
// (IsFishing) gets it refreshed with its current sprite each time it is shown, and has it follow
// on every second frame.
class ReflectionScript : public SpriteReflection {
public:
    bool IsFishing = false;

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace shell
