#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/sensing/GameObjectSens.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

// A team's goalkeeper bot: it slides along its goal line inside its box following the ball's
// height, catches the ball, holds it for 0.2-2.5 s and kicks it back upfield.
class GoalkeeperScript : public engine::Component {
public:
    bool IsRed = false;  // the keeper of the red team's goal
    bool IsMove = true;
    float Speed = 2.6f;
    engine::Ref<shell::GameObjectSens> GameObjectSens;
    engine::ObjectRef Puck;
    shell::Boundary playerBoundary;
    glm::vec2 targetPosition{0.0f};
    glm::vec3 lastPosition{0.0f};
    float MoveSpeed = 0.0f;
    bool IsHaveBall = false;
    bool KickAnimation = false;
    float BallTimer = 0.0f;
    float NeedTimer = 0.0f;
    engine::ObjectRef MyBall;
    glm::quat RandomRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Ball1, Ball2;
    engine::Ref<shell::ObjectPoller> objectPooler;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void SetBall();
    void KickTheBall();
    void RestartState();

private:
    void Play(const char* clip);
};

}  // namespace minigames
