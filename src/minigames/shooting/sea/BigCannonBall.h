#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace minigames {

// A shore cannon's shell: one push of a random strength, and where it has slowed down it drops
// into the water with a splash (a mine shell leaves its mine there). A ship it touches sinks.
class BigCannonBall : public engine::Component {
public:
    bool IsMine = false;
    engine::Template Mine;
    engine::Template Splash;
    float MinPower = 0.0f;
    float MaxPower = 0.0f;
    float ForcePower = 0.0f;
    float LifeTime = 3.5f;
    float MoveSpeed = 0.0f;
    engine::Ref<engine::Rigidbody2D> rb;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    bool spent_ = false;
    bool launched_ = false;
};

}  // namespace minigames
