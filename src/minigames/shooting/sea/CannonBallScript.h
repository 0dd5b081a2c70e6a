#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace minigames {

class SeaBattleController;

// A sling cannon's ball, named after its shooter's ship ("ShipRed" ...). One push sends it off;
// it slows down and, below 3.5, falls short with a splash. A ship it hits sinks: one of another
// colour scores +1 for the shooter, one of its own colour costs 1, with a tinted "+1" or "-1".
class CannonBallScript : public engine::Component {
public:
    float ForcePower = 0.0f;
    float LifeTime = 3.5f;
    engine::Template Splash;
    engine::Template BigExplosion;
    engine::Template ShipRuin;
    engine::Template ScoreText;
    engine::Ref<SeaBattleController> Controller;
    float MoveSpeed = 0.0f;
    engine::Ref<engine::Rigidbody2D> rb;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void ReleaseTrail();
    bool spent_ = false;
    bool launched_ = false;
};

}  // namespace minigames
