#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;

// Advances every enabled Animation in the engine's animation step (after the frame's delayed calls
// and routines, before LateUpdate) by the scaled frame time. Reached through AnimationSystem::Get().
class AnimationSystem final : public EngineSystem {
public:
    static AnimationSystem& Get();

    void OnAnimate() override;

private:
    friend class Animation;
    void Register(Animation& animation) { animations_.push_back(&animation); }
    void Unregister(Animation& animation);

    std::vector<Animation*> animations_;
    std::vector<Ref<Animation>> snapshot_;  // reused each step
};

}  // namespace engine
