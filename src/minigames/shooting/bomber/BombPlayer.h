#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/shooting/bomber/BomberTuning.h"

namespace shell {
class GameObjectSens;
}

namespace minigames {

class BombGameController;

// A figure of the bomber round, person or bot. A person walks with the stick and turns to where
// it walks; a bot walks to what its sensor reports (the nearest tile no hazard covers), waiting
// 0.6 s before it sets off, and stands once it is there. Touching a blast is the end of it: it
// leaves its scorch, shakes the camera and drops out, once.
class BombPlayer : public engine::Component {
public:
    bool IsAIPlayer = false;
    bool IsSMove = false;
    float MoveSpeed = kBomber.moveSpeed;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float speed = kBomber.botForce;
    engine::Ref<shell::GameObjectSens> Sence;
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};
    bool CanMove = false;
    bool IsRotation = false;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float RotationAngle = 0.0f;
    engine::Template DiePrefab;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Step1, Step2;
    float StepTimer = 0.0f;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Rigidbody2D> rb;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void MoveActivator();
    void OnRotation();
    void OffRotation();

    bool IsDead() const { return dead_; }

private:
    void BotStep();
    void Stand();
    void Steps(float dt);
    void Play(const char* clip);
    bool dead_ = false;
};

}  // namespace minigames
