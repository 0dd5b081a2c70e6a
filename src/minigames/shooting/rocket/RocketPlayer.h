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
#include "minigames/shooting/rocket/RocketTuning.h"

namespace shell {
class GameObjectSens;
class PlayerParticlesEffect;
class SteeringBasics;
}  // namespace shell

namespace minigames {

// A rocket-game figure. A person walks with the stick (the figure faces along its up axis),
// arms a carried rocket by pushing the stick off both axes and fires by letting go. A bot faces
// along its right axis: without a rocket it goes for the pickups it senses, with one it closes in
// on the nearest figure and fires after a short delay; otherwise its steering roams. Health runs
// 0-100; a hit that leaves some drops the rocket and knocks the figure out for 1.5 s.
class RocketPlayer : public engine::Component {
public:
    bool IsAIPlayer = false;
    bool IsMove = false;
    float Health = kRocket.health;
    engine::ObjectRef HealthBar;
    float MoveSpeed = kRocket.walkSpeed;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    bool IsHaveRocket = false;
    engine::ObjectRef MyRocket;
    engine::Template RocketPrefab;
    bool IsClick = false;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float StepTimer = 0.0f;
    // The bot's senses and timers.
    engine::Ref<shell::GameObjectSens> CheckRocket;
    engine::Ref<shell::GameObjectSens> CheckPlayer;
    engine::ObjectRef Rocket;
    engine::ObjectRef Player;
    glm::vec3 targetPosition{0.0f};
    float lookTimer = 0.0f;
    float FindPlayerTimer = 0.0f;
    bool isShoot = false;
    float ShootTimer = 0.0f;
    float NeedTimer = 0.0f;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    engine::ObjectRef HitControllerObject;
    engine::Ref<shell::PlayerParticlesEffect> PlayerParticlesEffect;
    engine::Template DeathPrefab;
    engine::Template DeathWispin;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Step1, Step2, AmmoSound, HealthSound, ShootSound;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // A rocket or a spinning mummy hit the figure.
    void TakeDamage();
    void DisableRocket();
    void SetHealthBar();
    void Shooting();

    bool IsOut() const { return out_; }

private:
    void PersonInput();
    void BotStep();
    void BotFiring();
    void Approach(const engine::GameObject& target, float low, float high);
    void Roam();
    void Damaged(float amount);
    void Eliminate();
    void PlayOnce(const engine::AudioClipPtr& clip);
    void PlayClip(const char* clip);
    bool out_ = false;
};

}  // namespace minigames
