#pragma once

#include <deque>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/steering/SteeringBody.h"
#include "engine/steering/SteeringReceiver.h"

namespace shell {

// A bot's steering: the toolkit's units hand it an acceleration every physics step; it moves the
// figure's body, caps its speed, turns it toward where it goes, plays the walk and its steps.
// IsSMove hands the figure to it (true) or holds it still (false) while the bot moves itself.
class SteeringBasics : public engine::Component, public engine::SteeringReceiver {
public:
    bool RocketGame = false;
    bool IsSeaBattle = false;
    bool IsNotMyAI = false;
    float maxVelocity = 3.5f;
    bool IsSMove = false;
    engine::Ref<engine::Animation> Anim;
    float maxAcceleration = 10.0f;
    float turnSpeed = 20.0f;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Step1;
    engine::AudioClipPtr Step2;
    float StepTimer = 0.0f;
    float targetRadius = 0.005f;
    float slowRadius = 1.0f;
    float timeToTarget = 0.1f;
    bool smoothing = true;
    int numSamplesForSmoothing = 5;
    std::deque<glm::vec3> velocitySamples;
    engine::Ref<engine::SteeringBody> rb;

    void Awake() override;
    void Start() override;

    void Steer(const glm::vec3& linearAcceleration) override;
    glm::vec3 Seek(const glm::vec3& targetPosition) override { return Seek(targetPosition, maxAcceleration); }
    glm::vec3 Seek(const glm::vec3& targetPosition, float maxSeekAccel);
    glm::vec3 Arrive(const glm::vec3& targetPosition) override;
    glm::vec3 Interpose(engine::SteeringBody& target1, engine::SteeringBody& target2) override;
    void LookWhereYoureGoing() override;
    void LookAtDirection(glm::vec3 direction);
    void LookAtDirection(const glm::quat& rotation);
    void LookAtDirection(float degrees);
    bool IsFacing(const glm::vec3& target, float cosineValue) const;
    bool IsInFront(const glm::vec3& target) const { return IsFacing(target, 0.0f); }

    static glm::vec3 OrientationToVector(float orientation, bool is3DGameObj);
    static float VectorToOrientation(const glm::vec3& direction, bool is3DGameObj);

private:
    bool HasBody() const { return rb.IsValid(); }
};

}  // namespace shell
