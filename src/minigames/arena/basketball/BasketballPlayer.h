#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace shell {
class GameObjectSens;
class SteeringBasics;
class ObjectPoller;
}  // namespace shell

namespace minigames {

class BallPrefabScript;

// A basketball player, person or bot. Free, it is tagged "Player" and picks up loose balls and
// steals carried ones by touch; carrying, it is tagged "Rocket" and shows its ball. A person
// throws by letting go of the stick after moving with the ball; a bot roams with the ball for a
// while (on the second court it walks to a shooting spot of the active layer), faces the hoop and
// throws. A throw is worth the zone the thrower stood in last.
class BasketballPlayer : public engine::Component {
public:
    engine::Ref<shell::ObjectPoller> objectPooler;
    engine::Ref<BallPrefabScript> MyBallPrefab;
    int BallNum = 1;  // the kind of ball held, the pool of the next throw
    float JumpTimer = 0.0f;
    int PosNum = 0;
    bool IsLevel2 = false;
    std::vector<glm::vec3> TransformPoints1, TransformPoints2, TransformPoints3;
    int ScoreCount = 0;
    glm::vec3 HoopTransform{0.0f};
    float HoopTimer = 0.0f;
    engine::ObjectRef BallPrefabTransform;  // where a thrown ball leaves, flying along its right axis
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    engine::ObjectRef MyBall;
    engine::Ref<engine::Collider2D> MyBallCollider;
    bool IsHaveBall = false;
    float force = 3.0f;
    float MoveSpeed = 3.4f;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;
    engine::AudioClipPtr Step1, Step2;
    float StepTimer = 0.0f;
    bool IsMove = false;
    bool IsAIPlayer = false;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};
    std::optional<glm::vec3> targetTransformPosition;
    glm::vec3 HooptargetPosition{0.0f};
    bool IsClick = false;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void SetBall();
    void DisableMyBall();
    void GetBall();
    void ActiveCollider();
    void SetPosition();
    void Sensors();

private:
    void TakeBall();
    void Throw();
    void Roam();
    void Play(const char* clip);
    void FaceRightAxisTo(const glm::vec3& target, float share);
    void ShowKind();
    int shownKind_ = 1;
};

}  // namespace minigames
