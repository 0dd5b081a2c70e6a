#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() {
    return Engine::Current().GetOrAddSystem<AnimationSystem>();
}

void AnimationSystem::Unregister(Animation& animation) {
    std::erase(animations_, &animation);
}

void AnimationSystem::OnAnimate() {
    const float delta = Time::DeltaTime();
    // Events run game code that may switch animations on and off or destroy them.
    snapshot_.assign(animations_.begin(), animations_.end());
    for (const Ref<Animation>& ref : snapshot_) {
        if (Animation* animation = ref.Get(); animation != nullptr && animation->IsActiveAndEnabled()) {
            animation->Advance(delta);
        }
    }
}

}  // namespace engine
