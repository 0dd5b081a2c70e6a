#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames {

// The white ring round a UFO that blinks for half a second when it loses a heart.
class PoolGameWhiteCircle : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> MySprite;
    bool IsActive = false;

    void PlayAnimation();

private:
    engine::Routine Blink();
};

}  // namespace minigames
