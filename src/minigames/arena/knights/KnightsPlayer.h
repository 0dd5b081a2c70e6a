/*
 * Declares the knight's wiring, state and moves. The scene's builders fill in the references,
 * axes, sounds and seat, and the round switches IsMove. The remaining flags and timers are kept by
 * the knight itself, apart from ActivateDizzy, which a rival knight calls on it.
 */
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
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/arena/knights/KnightsTuning.h"

namespace shell {
class GameObjectSens;
class SteeringBasics;
class ObjectPoller;
}  // namespace shell

namespace minigames {

class BallonsController;
class KnightsGameController;

// A knight, person or bot. People walk with the stick and charge when they let go; bots roam, pick
// the nearest balloon or knight, chase it after a short wait and charge when close.
class KnightsPlayer : public engine::Component {
public:
    engine::Ref<KnightsGameController> Controller;
    engine::Ref<minigames::BallonsController> BallonsController;
    // The seat whose score a pop changes, also handed to the balloon controller as the taker of a
    // bonus.
    int PlayerCount = 0;
    bool IsAiPlayer = false;
    float MoveSpeed = kKnights.walkSpeed;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    // The lance's collider, enabled for the length of a charge.
    engine::Ref<engine::Collider2D> MyCol;
    engine::ObjectRef Dizzy;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::AudioSource> JumpSource;
    engine::Ref<engine::AudioSource> BounceSource;
    std::vector<engine::AudioClipPtr> StepSound;
    std::vector<engine::AudioClipPtr> JumpSound;
    std::vector<engine::AudioClipPtr> bounceSound;
    std::vector<engine::AudioClipPtr> ImpactSound;
    std::vector<engine::AudioClipPtr> PopSound;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    bool IsMove = false;
    bool IsHit = false;
    bool IsDizzy = false;
    // Walking time of a person since the last charge, in seconds.
    float HitTime = 0.0f;
    float StepTimer = 0.0f;
    // A bot's time with a target in sight; it chases once this reaches NeedTimer.
    float MoveTimer = 0.0f;
    float NeedTimer = 0.0f;
    // Set when a bot commits to a charge and cleared when the charge or a dizzy spell has run out.
    bool IsJump = false;
    // What the bot's sensor last reported; it may be empty or a balloon already switched off.
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};
    int PlayerNumers = 0;
    // Own balloons popped towards the achievement.
    int KnightCount = 0;
    engine::Ref<shell::ObjectPoller> objectPooler;

    static constexpr int kAchievement = 33;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void KnightsHit();
    void ActivateDizzy();
    void Sensors();

private:
    engine::Routine ResetHit();
    engine::Routine ResetDizzy();
    void Roam();
    // A bot stops steering and stops turning (what Roam undoes).
    void Halt();
    void Step(float dt);
    void Pop(engine::GameObject& balloon);
    void LanceOff();
    static void PlayRandom(const engine::Ref<engine::AudioSource>& source,
                           const std::vector<engine::AudioClipPtr>& clips, float volume = 1.0f);
};

}  // namespace minigames
