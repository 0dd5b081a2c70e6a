#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/arena/ufo/UfoTuning.h"

namespace engine {
class WanderBehaviour;
}

namespace shell {
class CameraShake;
class GameObjectSens;
class ObjectPoller;
class SteeringBasics;
}  // namespace shell

namespace minigames {

class PoolGameController;
class PoolGameWhiteCircle;

// A seat's UFO. It flies by thrust and hums higher the faster it goes. A live trap costs it a
// heart (hits within 0.2 s count once); with none to spare it explodes and drops out. A bot roams
// for its first 0.5-1.5 s, then rams the nearest other UFO it senses.
class PoolPlayer : public engine::Component {
public:
    // Scene data.
    std::vector<engine::ObjectRef> MyHearts;  // the heart icons, at least kUfo.hearts
    engine::Ref<minigames::PoolGameWhiteCircle> PoolGameWhiteCircle;
    engine::Ref<shell::CameraShake> CameraShake;
    engine::Ref<minigames::PoolGameController> PoolGameController;
    bool IsAIPlayer = false;
    float speed = kUfo.thrust;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    engine::Ref<engine::AudioSource> MySource;
    engine::AudioClipPtr EngineSound;
    engine::Ref<engine::AudioSource> HitSource;
    engine::AudioClipPtr HitSound1;
    engine::AudioClipPtr HitSound2;
    engine::AudioClipPtr DamageSound;  // a heart lost
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<shell::GameObjectSens> Sencse;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    engine::Ref<engine::WanderBehaviour> Flocking;

    // State.
    bool IsDamage = false;
    int liveCount = kUfo.hearts - 1;  // hearts left before the last one
    bool IsSMove = false;
    float MoveSpeed = 0.0f;
    float minPitch = kUfo.minPitch;
    float maxPitch = kUfo.maxPitch;
    float CurPitch = 1.0f;
    float time = 0.0f;
    float SpeedTimer = kUfo.speedPerPitch;
    engine::ObjectRef Puck;
    float StartTimer = 0.0f;
    float RandomValue = 0.0f;
    glm::vec3 targetPosition{0.0f};
    engine::Ref<shell::ObjectPoller> objectPooler;

    // The heart icons are enough; a scene that gives too few is a programmer's error, reported
    // when the scene is built.
    void CheckSceneData() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Sensors();
    void PlaySound();
    // Shields the UFO from traps for a moment, at no cost.
    void SetHealth();
    bool IsOut() const { return out_; }

private:
    engine::Routine ResetDamage();
    void TakeHit(const engine::Collider2D& trap);
    void Roam();
    void EngineNote(float dt);

    bool out_ = false;
};

}  // namespace minigames
