/*
 * Presents a 2D rigidbody, a 3D rigidbody or a bare transform as one steerable body with 3D
 * vectors. Methods that depend on the kind of body refresh the references through FindBody first,
 * then try the 2D body before the 3D one. An object with neither keeps its own velocity, which
 * FixedUpdate applies to the transform.
 */
#include "engine/steering/SteeringBody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Remainder.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"

namespace engine {

namespace {

float Wrap360(float degrees) {
    float wrapped = Remainder(degrees, 360.0f);
    // A negative remainder is moved up by one full turn, so -90 degrees comes out as 270.
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

void SteeringBody::FindBody() const {
    // Looked up again once the last one is gone: pooled bots get their bodies back and forth.
    if (looked_ && (body2D_.IsValid() || body3D_.IsValid())) {
        return;
    }
    looked_ = true;
    body2D_ = GetComponent<Rigidbody2D>();
    // The 3D body is looked for only without a 2D one, so at most one of the two references is
    // set.
    body3D_ = body2D_.IsValid() ? nullptr : GetComponent<Rigidbody3D>();
}

void SteeringBody::Awake() {
    FindBody();
}

bool SteeringBody::Is3D() const {
    FindBody();
    return body3D_.IsValid();
}

glm::vec3 SteeringBody::Velocity() const {
    FindBody();
    if (Rigidbody2D* body = body2D_.Get()) {
        const glm::vec2 v = body->Velocity();
        return {v.x, v.y, 0.0f};
    }
    if (Rigidbody3D* body = body3D_.Get()) {
        return body->Velocity();
    }
    return ownVelocity_;
}

void SteeringBody::SetVelocity(const glm::vec3& velocity) {
    FindBody();
    if (Rigidbody2D* body = body2D_.Get()) {
        body->SetVelocity({velocity.x, velocity.y});
    } else if (Rigidbody3D* body = body3D_.Get()) {
        body->SetVelocity(velocity);
    } else {
        ownVelocity_ = velocity;
    }
}

glm::vec3 SteeringBody::Position() const {
    return GetTransform().Position();
}

glm::quat SteeringBody::Rotation() const {
    return GetTransform().Rotation();
}

void SteeringBody::SetRotation(const glm::quat& rotation) {
    FindBody();
    if (Rigidbody2D* body = body2D_.Get()) {
        // A 2D body takes a single angle, so only the turn about z is kept and any tilt about x or
        // y is dropped.
        body->SetRotation(EulerFromQuaternion(rotation).z);
    } else {
        GetTransform().SetRotation(rotation);
    }
}

float SteeringBody::RotationAngle() const {
    FindBody();
    // A 2D body knows its own angle; no need to go through Euler angles every physics step.
    if (const Rigidbody2D* body = body2D_.Get()) {
        return Wrap360(body->Rotation());
    }
    const glm::vec3 euler = GetTransform().EulerAngles();
    return Wrap360(Is3D() ? euler.y : euler.z);
}

void SteeringBody::SetRotationAngle(float degrees) {
    FindBody();
    if (Rigidbody2D* body = body2D_.Get()) {
        body->SetRotation(degrees);
        return;
    }
    // The axis must match the angle RotationAngle reads: y for a 3D body, otherwise z. An object
    // without a body counts as 2D here.
    const glm::vec3 axis = Is3D() ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    SetRotation(glm::angleAxis(glm::radians(degrees), axis));
}

glm::vec3 SteeringBody::ConvertVector(glm::vec3 vector) const {
    // Objects without a body are flattened to z = 0 as well, whatever canFly says.
    if (!Is3D()) {
        vector.z = 0.0f;
    } else if (!canFly) {
        vector.y = 0.0f;
    }
    return vector;
}

void SteeringBody::FixedUpdate() {
    FindBody();
    // A physics body moves its object itself, so translating here as well would move it twice.
    if (!body2D_.IsValid() && !body3D_.IsValid() && ownVelocity_ != glm::vec3(0.0f)) {
        GetTransform().Translate(ownVelocity_ * Time::DeltaTime());
    }
}

}  // namespace engine
