#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/arena/snowball/SnowBallTuning.h"

namespace engine {
struct Collision2D;
}

namespace shell {
class GameObjectSens;
class HitController;
}  // namespace shell

namespace minigames {

class SnowBallGameController;
class MyBallCollision;

// A snowball player, person or bot, facing along its up axis. A person walks with the stick;
// after enough walking a ball appears in front, grows while walking on and flies when the stick is
// let go. A bot roams between its points, makes a ball while it sees another player, carries it a
// moment, aims for a second and launches. A launched ball's hit throws the player back (out on
// the edge, knocked down elsewhere).
class SnowBallPlayer : public engine::Component {
public:
    engine::Ref<SnowBallGameController> Controller;
    bool IsAIPlayer = false;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    engine::ObjectRef MySnowBall;
    engine::Ref<engine::Animation> MyBallAnim;
    engine::Template SnowBallPrefab;
    engine::Template CreateSnowEffectPrefab;
    engine::Template RemovePlayer;
    engine::ObjectRef HitControllerObject;
    engine::ObjectRef BotPoints;
    float Power = kSnowBall.startPower;
    float StartPower = kSnowBall.startPower;
    glm::vec3 StartSnowBallScale{kSnowBall.startScale};
    glm::vec3 MaxScale{kSnowBall.maxScale};
    float MoveSpeed = kSnowBall.moveSpeed;
    float NeedToCreateTime = kSnowBall.firstBallAfter;
    float CreateBallTimer = 0.0f;
    bool IsCreate = false;
    bool IsSMove = false;
    bool IsDamage = false;
    float DamageTimer = 0.0f;
    glm::vec3 Target{0.0f};
    float JumpPower = 0.0f;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float StepTimer = 0.0f;
    engine::AudioClipPtr Step1, Step2;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::ObjectRef Puck;
    std::vector<glm::vec3> Points;
    int RandomPoint = 0;
    float lookTimer = 0.0f;
    float BotWaitTime = 0.0f;
    float BotShootTimer = 0.0f;

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    void PushTheBall();
    void DeactivateMyBall();
    void HitPlayer();
    void ActivateMySnowBall();
    void RestartPlayerSpeed();
    void AddDamage();

    // True once the player has dropped out (it is gone at the end of the frame).
    bool IsOut() const { return out_; }

private:
    void HumanStep(float dt);
    void BotStep(float dt);
    void ThrowBack(float dt);
    void GrowBall(float dt);
    void CountTowardBall(float dt);
    void Steps(float dt);
    void TurnToward(const glm::vec3& at, float factor);
    void WalkAhead(float dt);
    void Play(const char* clip);
    void PlaceBall(float scale);
    void DropOut();
    bool out_ = false;
};

}  // namespace minigames
