#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"

namespace modes {

// The launcher's rocket: it flies straight along its right axis and bursts on the first other
// pawn or trap cell it reaches; it carries its pawn's name, so its blast spares the shooter.
class BoardRocketScript : public engine::Component {
public:
    float ForcePower = 9.0f;  // units per second
    float LifeTime = 2.5f;
    float Reach = 0.45f;
    engine::Template ExplosionPrefab;
    engine::Template HolePrefab;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void RemoveBullet();

private:
    void Burst();

    int startTrapCell_ = -1;  // the trap cell under the muzzle does not stop its own rocket
    bool started_ = false;
};

}  // namespace modes
