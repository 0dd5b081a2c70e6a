#pragma once

#include "engine/core/Objects.h"
#include "minigames/common/SpawnedItem.h"

namespace minigames {

// A pickup a spawner placed (a rocket or a health pack): it goes by itself after 7-12 s, or when
// a figure takes it, leaving its effect and handing its point back.
class AmmoScript : public SpawnedItem {
public:
    static constexpr float kShortestLife = 7.0f;
    static constexpr float kLongestLife = 12.0f;

    float BoxLifeTime = kShortestLife;
    engine::Template DestroyEffect;

    void Start() override;
    void RemoveMushroom();
};

}  // namespace minigames
