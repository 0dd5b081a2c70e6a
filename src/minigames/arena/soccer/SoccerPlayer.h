#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"

namespace shell {
class GameObjectSens;
class SteeringBasics;
class ObjectPoller;
}  // namespace shell

namespace minigames {

class MySoccerBallScript;

// A soccer player, person or bot. A person steers with the stick, dribbles the ball it carries
// (a child in front of it, shown while it has the ball) and kicks it straight ahead on letting go.
// A bot chases a free ball or the other team's carrier after a short hesitation, roams while its
// own team or a keeper has the ball, and runs the ball to the goal it attacks, kicking when close.
class SoccerPlayer : public engine::Component {
public:
    int TeamId = 1;
    engine::ObjectRef MyBall;
    engine::Ref<minigames::MySoccerBallScript> MySoccerBallScript;
    bool IsHaveBall = false;
    bool PlayerMoveWithBall = false;
    engine::Ref<engine::AudioSource> SecondSource;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Ball1, Ball2, Step1, Step2;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;
    bool IsAIPlayer = false;
    bool IsMove = false;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float speed = 5.0f;
    float force = 3.0f;
    float MoveSpeed = 2.4f;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float StepTimer = 0.0f;
    glm::vec3 TargetBaseTransform{0.0f};  // the goal this figure attacks
    float NeedGoalDistance = 4.0f;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    engine::ObjectRef Puck;
    float BotWaitTimer = 0.0f;
    float DumbTimer = 0.5f;
    engine::Ref<shell::ObjectPoller> objectPooler;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // The figure takes the ball (from the free ball, a tackle or a hand-over).
    virtual void SetBall();
    // The figure loses the ball (its own kick, or taken away).
    virtual void RemoveMyBall();
    // A tackle knocked the ball loose: it flies off from this figure.
    void PushBall();
    void Kick();

protected:
    // What the second pitch does differently.
    virtual const char* MoveClip() const { return "PlayerMoveAnimation"; }
    virtual const char* StopClip() const { return "PlayerStopAnimation"; }
    virtual float StepEvery() const;
    virtual bool ResetsStepTimerWhenStopped() const { return true; }
    virtual float BotTurnShare() const { return 1.0f; }
    virtual bool PlaysTakeSound() const { return true; }

    void PlayBallSound();
    void Play(const char* clip);
    void TurnTowards(const glm::vec3& target, float share);

private:
    void BotBrain();
    void Stop();
    engine::Routine RefreshTimer();
};

// The second pitch: the ball is taken through a pick-up trigger that comes back 0.5 s after the
// ball is lost, a carried ball passes to any figure whose trigger it enters, no knock-loose,
// slower footsteps, and bots that turn gradually.
class SoccerLevel2Player : public SoccerPlayer {
public:
    engine::Ref<engine::Collider2D> MyTrigger;

    void SetBall() override;
    void RemoveMyBall() override;
    void ActiveTrigger();

protected:
    const char* MoveClip() const override { return "SoccerPlayerMoveLevel2"; }
    const char* StopClip() const override { return "SoccerPlayerStopLevel2"; }
    float StepEvery() const override;
    bool ResetsStepTimerWhenStopped() const override { return false; }
    float BotTurnShare() const override { return 0.1f; }
    bool PlaysTakeSound() const override { return false; }
};

}  // namespace minigames
