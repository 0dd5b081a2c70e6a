#pragma once

#include "engine/core/Component.h"
#include "minigames/shooting/ninja/NinjaTuning.h"

namespace minigames {

// One star of a thrown pack: it takes its thrower's name from the holder, leaves it, flies along
// its right axis and goes at the first thing it hits, or after 10 s.
class ShurikanScript : public engine::Component {
public:
    float Speed = kNinja.shurikenSpeed;
    float LifeTime = kNinja.shurikenLife;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    bool spent_ = false;
};

}  // namespace minigames
