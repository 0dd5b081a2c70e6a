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
#include "minigames/vehicle/desert/DesertTuning.h"

namespace engine {
struct Collision2D;
}

namespace shell {
class CameraShake;
class GameObjectSens;
class SteeringBasics;
}  // namespace shell

namespace minigames {

class DesertGameController;

// A player of the hot-potato and snow rounds. People walk with the stick (their figure faces
// along its up axis); bots face along their right axis: carrying the dynamite they chase the
// nearest player and stop while an obstacle is ahead, otherwise their steering roams (or, in
// the snow, flees the stones). Running into an obstacle stuns for two seconds.
class DesertPlayer : public engine::Component {
public:
    engine::Ref<DesertGameController> Controller;
    bool IsAIPlayer = false;
    bool IsSnowGame = false;
    bool IsSMove = false;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float MoveSpeed = kDesert.walkSpeed;
    float force = kDesert.bumpPush;
    bool IsHaveBomb = false;
    engine::ObjectRef BombPrefab;
    engine::ObjectRef DizzyPrefab;
    engine::Template DiePrefab;
    engine::Template ExplosionPrefab;
    int BombCount = 0;
    int PlayerNumers = 0;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float StepTimer = 0.0f;
    engine::AudioClipPtr Step1, Step2, Drop1, Drop2, bounce;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};
    float SensorLenght = kDesert.sensorLength;
    glm::vec2 frontSensorPos{kDesert.sensorForward, 0.0f};
    float FrontSideSensorPosition = kDesert.sensorSide;
    bool CanMove = false;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    engine::Ref<shell::CameraShake> CameraShake;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::AudioSource> Source;

    static constexpr int kAchievement = 37;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void DynamiteOn();
    void BombActive();
    // The figure explodes (or is struck by a stone) and leaves the round; a second call does nothing.
    void DestroyPlayer();
    void MoveOff();
    void MoveOn();
    void Sensors();

    bool IsOut() const { return out_; }

private:
    void PersonStep();
    void Walking(float dt);
    void Stand();
    void SetBombShown(bool shown);
    void PlayRandomOf(const engine::AudioClipPtr& a, const engine::AudioClipPtr& b);
    bool ObstacleAhead(glm::vec2 origin, glm::vec2 direction, float length) const;
    bool out_ = false;
};

}  // namespace minigames
