#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/arena/magnet/MagnetTuning.h"

namespace engine {
class WanderBehaviour;
}

namespace shell {
class GameObjectSens;
class SteeringBasics;
}  // namespace shell

namespace minigames {

// A seat's figure with its magnet. A person walks with the stick; the magnet switches on after
// half a second of walking and off the moment the stick is let go, dropping what it holds. A bot
// waits a moment, then chases the nearest loose item, takes a ball to its own goal and a bomb to
// a goal of another seat, and roams when it sees nothing.
class MagnetPlayer : public engine::Component {
public:
    // Scene data.
    bool IsAIPlayer = false;
    std::vector<engine::ObjectRef> MyColliders;  // entry 0: the magnet, tagged "Finish"
    engine::Ref<engine::ParticleSystem> Particles;
    float MoveSpeed = kMagnet.personSpeed;
    engine::Ref<engine::Animation> Anim;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Step1;
    engine::AudioClipPtr Step2;
    engine::ObjectRef HomeObject;               // the seat's own goal
    std::vector<engine::ObjectRef> OtherHomes;  // the other seats' goals
    engine::Ref<shell::GameObjectSens> Sens;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    engine::Ref<engine::WanderBehaviour> Wander;
    engine::Ref<engine::Rigidbody2D> rb;

    // State.
    bool IsMove = false;
    bool IsHaveBall = false;
    bool IsHaveBomb = false;
    int RandomHome = 0;
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};
    float MagnetActiveTimer = 0.0f;
    float StepTimer = 0.0f;
    float WaitTimer = 0.0f;
    float NeedTime = 0.0f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void ActivatePlayer();
    void DeactivatePlayer();
    // A bot's magnet rests for a moment (after an item left it).
    void ResetCollider();
    void RandomeHomeTransform();
    void Sensors();

    bool MagnetOn() const;
    void SetMagnet(bool on);

private:
    engine::Routine Reloar();
    void PlayAnimation(const char* name);
    void Emit(bool on);
    void Step(float dt);
    void Roam();
    void StopSteering();
    // A bot heads for `point` itself, turning by `blend` each step.
    void HeadFor(const glm::vec3& point, float blend);
    glm::vec2 Stick() const;
};

}  // namespace minigames
