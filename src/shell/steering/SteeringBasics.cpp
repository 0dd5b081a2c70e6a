/*
 * Moves and turns one body from accelerations. Seek, Arrive and Interpose work out an
 * acceleration, Steer adds it to the velocity, and LookWhereYoureGoing turns the body along that
 * velocity, so a caller runs them in that order. IsSMove gates Steer: while it is false, each call
 * stops the body. The methods that need the body do nothing or return zero when there is none.
 */
#include "shell/steering/SteeringBasics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Remainder.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace shell {

namespace {

// The signed shorter way from one angle to another, in degrees.
float DeltaAngle(float from, float to) {
    // From 350 to 10 the plain difference is -340; adding 360 gives 20, the short way across zero.
    float delta = engine::Remainder(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

}  // namespace

void SteeringBasics::Awake() {
    rb = GetComponent<engine::SteeringBody>();
    // A body is added when the object has none, so steering works without one being set up
    // beforehand.
    if (!rb.IsValid()) {
        rb = GetGameObject().AddComponent<engine::SteeringBody>();
    }
    // With IsNotMyAI set, Steer returns before the step sounds, so no audio source is looked up.
    if (!IsNotMyAI) {
        Source = GetComponent<engine::AudioSource>();
    }
}

void SteeringBasics::Start() {
    if (IsSeaBattle) {
        Anim = GetComponent<engine::Animation>();
    }
}

void SteeringBasics::Steer(const glm::vec3& linearAcceleration) {
    if (!HasBody()) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (!IsSMove) {
        // Clearing the timer makes the first step sound after a stop wait a full interval.
        StepTimer = 0.0f;
        rb->SetVelocity(glm::vec3(0.0f));
        if (Anim.IsValid()) {
            if (IsSeaBattle) {
                Anim->Stop();
            } else if (!RocketGame) {
                Anim->Play("PlayerStopAnimation");
            }
        }
        return;
    }
    StepTimer += dt;
    // Acceleration times the frame time is the change of speed: 10 over 0.02 s adds 0.2.
    glm::vec3 velocity = rb->Velocity() + linearAcceleration * dt;
    if (Anim.IsValid()) {
        if (IsSeaBattle) {
            Anim->Play("ShipMoveAnimation");
        } else if (RocketGame) {
            rb->SetVelocity(velocity);
            return;  // the rocket game's own speed rules; no cap and no steps here
        } else {
            Anim->Play("PlayerMoveAnimation");
        }
    }
    // Caps the speed but keeps the direction. The length exceeds maxVelocity here, so normalize
    // does not meet a zero vector as long as maxVelocity is not negative.
    if (glm::length(velocity) > maxVelocity) {
        velocity = glm::normalize(velocity) * maxVelocity;
    }
    rb->SetVelocity(velocity);
    if (IsNotMyAI) {
        return;
    }
    const float every = IsSeaBattle ? 1.5f : 0.25f;
    if (StepTimer >= every) {
        const int step = engine::Random::Range(1, 3);
        const engine::AudioClipPtr& clip = step == 1 ? Step1 : Step2;
        if (Source.IsValid() && clip) {
            Source->PlayOneShot(clip);
        }
        // Cleared even when no clip was played, so a missing source or clip is tried again only
        // after another interval.
        StepTimer = 0.0f;
    }
}

glm::vec3 SteeringBasics::Seek(const glm::vec3& targetPosition, float maxSeekAccel) {
    if (!HasBody()) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 d = rb->ConvertVector(targetPosition - rb->Position());
    const float length = glm::length(d);
    // Full acceleration at any distance, with no slowing near the target; zero when already on it.
    return length > 0.0f ? d / length * maxSeekAccel : glm::vec3(0.0f);
}

glm::vec3 SteeringBasics::Arrive(const glm::vec3& targetPosition) {
    if (!HasBody()) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 d = rb->ConvertVector(targetPosition) - rb->Position();
    const float distance = glm::length(d);
    // Close enough counts as arrived: the body is stopped outright, which keeps it from jittering
    // around the point.
    if (distance < targetRadius) {
        rb->SetVelocity(glm::vec3(0.0f));
        return glm::vec3(0.0f);
    }
    // Inside slowRadius the speed falls in proportion: at distance 1 with slowRadius 2, half of
    // maxVelocity.
    const float wantedSpeed = distance > slowRadius ? maxVelocity : maxVelocity * distance / slowRadius;
    const glm::vec3 wanted = d / distance * wantedSpeed;
    // The acceleration that would close the speed gap in timeToTarget seconds: a gap of 2 over 0.1
    // s asks for 20, before the cap below. timeToTarget must not be zero.
    glm::vec3 acceleration = (wanted - rb->Velocity()) / timeToTarget;
    if (glm::length(acceleration) > maxAcceleration) {
        acceleration = glm::normalize(acceleration) * maxAcceleration;
    }
    return acceleration;
}

glm::vec3 SteeringBasics::Interpose(engine::SteeringBody& target1, engine::SteeringBody& target2) {
    if (!HasBody()) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 mid = (target1.Position() + target2.Position()) * 0.5f;
    // Estimates the travel time to today's midpoint at top speed, 6 units at 3 per second being 2
    // seconds, then aims between the places both targets will have reached by then. maxVelocity
    // must be above zero.
    const float t = glm::length(mid - rb->Position()) / maxVelocity;
    const glm::vec3 future1 = target1.Position() + target1.Velocity() * t;
    const glm::vec3 future2 = target2.Position() + target2.Velocity() * t;
    return Arrive((future1 + future2) * 0.5f);
}

void SteeringBasics::LookWhereYoureGoing() {
    if (!HasBody()) {
        return;
    }
    glm::vec3 direction = rb->Velocity();
    if (smoothing) {
        // Dropping the oldest sample before adding the new one keeps the queue at
        // numSamplesForSmoothing. That number must be at least 1, or this would pop an empty
        // queue.
        if (static_cast<int>(velocitySamples.size()) == numSamplesForSmoothing) {
            velocitySamples.pop_front();
        }
        velocitySamples.push_back(direction);
        direction = glm::vec3(0.0f);
        for (const glm::vec3& sample : velocitySamples) {
            direction += sample;
        }
        direction /= static_cast<float>(velocitySamples.size());
    }
    LookAtDirection(direction);
}

void SteeringBasics::LookAtDirection(glm::vec3 direction) {
    if (!HasBody()) {
        return;
    }
    const float length = glm::length(direction);
    // A body at rest has no direction, so it keeps the angle it has.
    if (length <= 0.0f) {
        return;
    }
    direction /= length;
    // In 3D the turn is about the y axis, where a positive angle leads from +x toward -z, hence
    // the minus.
    const float target = rb->Is3D() ? -glm::degrees(std::atan2(direction.z, direction.x))
                                    : glm::degrees(std::atan2(direction.y, direction.x));
    LookAtDirection(target);
}

void SteeringBasics::LookAtDirection(const glm::quat& rotation) {
    const glm::vec3 euler = engine::EulerFromQuaternion(rotation);
    LookAtDirection(HasBody() && rb->Is3D() ? euler.y : euler.z);
}

void SteeringBasics::LookAtDirection(float degrees) {
    if (!HasBody()) {
        return;
    }
    const float current = rb->RotationAngle();
    // Covers a share of the remaining angle, so the turn slows as it nears the goal. At 0.02 s and
    // turnSpeed 20 the share is 0.4: from 350 toward 10 it moves 8 degrees, to 358. The cap at 1
    // prevents overshooting on a long frame.
    const float fraction = std::min(1.0f, engine::Time::DeltaTime() * turnSpeed);
    rb->SetRotationAngle(current + DeltaAngle(current, degrees) * fraction);
}

bool SteeringBasics::IsFacing(const glm::vec3& target, float cosineValue) const {
    const glm::vec3 facing = glm::normalize(GetTransform().Right());
    glm::vec3 toTarget = target - GetTransform().Position();
    const float length = glm::length(toTarget);
    if (length <= 0.0f) {
        return true;
    }
    toTarget /= length;
    // Both vectors have length 1, so the dot product is the cosine of the angle between them: a
    // cosineValue of 0.5 accepts up to 60 degrees either side.
    return glm::dot(facing, toTarget) >= cosineValue;
}

glm::vec3 SteeringBasics::OrientationToVector(float orientation, bool is3DGameObj) {
    // Takes radians, unlike LookAtDirection, which takes degrees. VectorToOrientation reverses it
    // when given the same is3DGameObj, up to whole turns.
    return is3DGameObj ? glm::vec3(std::cos(orientation), 0.0f, -std::sin(orientation))
                       : glm::vec3(std::cos(orientation), std::sin(orientation), 0.0f);
}

float SteeringBasics::VectorToOrientation(const glm::vec3& direction, bool is3DGameObj) {
    return is3DGameObj ? -std::atan2(direction.z, direction.x) : std::atan2(direction.y, direction.x);
}

}  // namespace shell
