#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/common/MiniGame.h"
#include "minigames/shooting/plane/PlaneTuning.h"

namespace shell {
class ObjectPoller;
class SteeringBasics;
}  // namespace shell

namespace minigames {

// A seat's plane. A person flies it with the stick, without turning, and its guns fire ahead
// while the stick is held; a bot's steering flies it about and it fires whenever its guns are
// ready, its picture keeping its first orientation. The engine's hum rises with the speed.
class PlaneGamePlayer : public engine::Component {
public:
    bool IsAIPlayer = false;
    bool IsMove = false;
    float MoveSpeed = kPlane.flySpeed;
    std::string BooletTag;
    engine::ObjectRef BooletTransform1;
    float ReloadTime = kPlane.reloadTime;
    float Shoottimer = 0.0f;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    engine::AudioClipPtr FlySound;
    engine::AudioClipPtr ShootSound1, ShootSound2;
    engine::Ref<engine::AudioSource> ShieldSource;
    engine::Ref<engine::AudioSource> Source;
    float VelocitySpeed = 0.0f;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<shell::SteeringBasics> SteeringBasics;
    engine::ObjectRef Base;
    glm::quat iniRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<shell::ObjectPoller> objectPooler;
    WorldRect Sky;  // a person's plane stays inside it

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void Fire();

private:
    void SetPitch(bool held, float dt);
    glm::vec3 lastPosition_{0.0f};
};

}  // namespace minigames
