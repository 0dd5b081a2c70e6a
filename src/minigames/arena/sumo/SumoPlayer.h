#pragma once

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/arena/sumo/SumoTuning.h"

namespace engine {
class Collider2D;
struct Collision2D;
}  // namespace engine

namespace minigames {

class SumoGameController;

// A sumo wrestler, person or bot, facing along its up axis. It spins while its button is up and
// thrusts while it is held; a bot spins until its ray meets another player and then charges for a
// moment. It shoves slower players it rams, bounces off hazards and falls when it leaves the ring.
class SumoPlayer : public engine::Component {
public:
    engine::Ref<SumoGameController> Controller;
    bool IsAIPlayer = false;
    bool IsOxide = false;
    glm::vec3 MyScale{kSumo.figureScale};
    glm::vec3 NewScale{kSumo.fallingScale};
    float Movespeed = kSumo.thrust;
    float Speed = kSumo.spinSpeed;
    float force = kSumo.shoveForce;
    float IceForce = kSumo.hazardForce;
    float SensorLenght = kSumo.sensorLength;
    engine::Template WaterSplash;
    engine::Template DestroyEffect;
    engine::AudioClipPtr Step1, Step2, Ball1, Ball2;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::AudioSource> IceSource;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;

    bool IsSMove = false;
    bool IsRotation = true;
    float curSpeed = 0.0f;
    float StepTimer = 0.0f;
    float RandomWait = 0.0f;
    float RandomTimer = 0.0f;
    float InvokeRandomWait = 0.0f;
    float AchieveTimer = 0.0f;
    bool SetAchieve = false;
    int PlayerNumers = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void PressButton();
    void ButtonUp();
    void Sensors();
    void Wait();
    void CreateWaterSplash();

    bool IsFalling() const { return falling_; }

private:
    void Play(const char* clip);
    void PlayEither(const engine::Ref<engine::AudioSource>& source, float volume);
    void Shove(const engine::Collision2D& collision);
    void Bounce(const engine::Collision2D& collision);
    bool falling_ = false;
};

}  // namespace minigames
