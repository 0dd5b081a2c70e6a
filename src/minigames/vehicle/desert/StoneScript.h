#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/vehicle/desert/RollingStone.h"

namespace minigames {

// A freely rolling stone: one push when it starts, of a random strength along its right axis,
// then it rolls as it will; its roll slows with its speed and never picks up again once stopped.
class StoneScript : public RollingStone {
public:
    float ForcePower = 0.0f;
    engine::Color Color1 = engine::Color::FromBytes(129, 150, 154);
    engine::Color Color2 = engine::Color::FromBytes(211, 228, 233);
    engine::Color Color3 = engine::Color::FromBytes(172, 191, 195);
    std::vector<engine::Ref<engine::SpriteRenderer>> Sprites;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace minigames
