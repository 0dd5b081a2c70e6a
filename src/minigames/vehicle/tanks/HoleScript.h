#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames {

// A shell's crater: it fades a little every frame and goes once it can no longer be seen.
class HoleScript : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;

    void Update() override;
};

}  // namespace minigames
