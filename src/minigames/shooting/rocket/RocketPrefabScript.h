#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "minigames/shooting/rocket/RocketTuning.h"

namespace minigames {

// A fired rocket: one push along its right axis, then free flight. It bounces off walls
// ("Ground") by reflection and turns to its new heading; it explodes on a figure (20 damage, its
// shooter included), a crate, a sleeping mummy or a pillar, and by itself after 2.5 s.
class RocketPrefabScript : public engine::Component {
public:
    float ForcePower = kRocket.rocketSpeed;
    float LifeTime = kRocket.rocketLife;
    engine::Template ExplosionPrefab;
    engine::Template HolePrefab;
    engine::Template Flash;
    engine::AudioClipPtr Laser1, Laser2;
    glm::vec3 oldVel{0.0f};

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void RemoveBullet();

private:
    void Explode();
    void Bounce(const engine::Collision2D& collision);
    bool spent_ = false;
};

}  // namespace minigames
