#pragma once

#include <cstddef>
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
    // An animation is about to run game code (an event, a switch on or off) in the step.
    void BeforeGameCode();

    std::vector<Animation*> animations_;
    std::vector<Ref<Animation>> rest_;  // the step's animations not yet visited, once game code runs
    size_t visiting_ = 0;
    bool stepping_ = false;
    bool restTaken_ = false;
};

}  // namespace engine
