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

void AnimationSystem::BeforeGameCode() {
    if (stepping_ && !restTaken_) {
        restTaken_ = true;
        const size_t next = std::min(visiting_ + 1, animations_.size());
        rest_.assign(animations_.begin() + static_cast<std::ptrdiff_t>(next), animations_.end());
    }
}

void AnimationSystem::OnAnimate() {
    const float delta = Time::DeltaTime();
    // Most animations are idle and most steps run no game code: the list itself is walked until an
    // animation is about to run some. That code may switch animations on and off or destroy them,
    // so the rest of the step goes over the ones that were still to come, through handles.
    stepping_ = true;
    restTaken_ = false;
    for (size_t i = 0; i < animations_.size(); ++i) {
        Animation* animation = animations_[i];
        if (!animation->IsPlaying() || !animation->IsActiveAndEnabled()) {
            continue;
        }
        visiting_ = i;
        animation->Advance(delta);
        if (restTaken_) {
            break;
        }
    }
    if (restTaken_) {
        for (const Ref<Animation>& ref : rest_) {
            if (Animation* animation = ref.Get(); animation != nullptr && animation->IsActiveAndEnabled()) {
                animation->Advance(delta);
            }
        }
        rest_.clear();
    }
    stepping_ = false;
}

}  // namespace engine
