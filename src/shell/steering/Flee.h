#pragma once

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/steering/FleeSteering.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace shell {

// Running away from a threat, with two modes of its own: in the snow and witch games it hands the
// figure to the steering while the threat is far and holds it while it is near; in the plain mode
// a figure left alone for half a second walks itself back toward the middle of the arena.
class Flee : public engine::Component, public engine::FleeSteering {
public:
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    bool IsSnowGame = false;
    bool IsWitchGame = false;
    float panicDist = 3.5f;
    float maxAcceleration = 10.0f;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Rigidbody2D> rb;
    float MoveSpeed = 3.0f;
    float Timer = 0.0f;
    float Magnitude = 0.0f;
    glm::vec3 acceleration{0.0f};

    void Awake() override;
    void Update() override;
    glm::vec3 GetSteering(const glm::vec3& targetPosition) override;

private:
    void SetSteering(bool moving);
};

// Drives Flee every physics step from its threat sensor; in the witch game it also chases stars.
class FleeUnit : public engine::Component {
public:
    bool IsWitch = false;
    bool IsWarning = false;
    engine::ObjectRef target;
    engine::ObjectRef Stars;
    engine::Ref<GameObjectSens> CheckTarget;
    engine::Ref<GameObjectSens> CheckTargetSTARS;
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};
    engine::Ref<shell::SteeringBasics> steeringBasics;
    engine::Ref<Flee> flee;
    float MoveSpeed = 3.0f;
    engine::Ref<engine::Rigidbody2D> rb;

    void Start() override;
    void FixedUpdate() override;

private:
    void FleeFrom(const engine::GameObject& threat);
};

}  // namespace shell
