#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Rigidbody2D;
class Rigidbody3D;

// The body a bot steers: the Rigidbody2D or Rigidbody3D on its object, seen through one set of 3D
// vectors (a 2D body uses x and y). Without either body it moves its transform by its velocity
// itself, every physics step.
class SteeringBody final : public Component {
public:
    bool canFly = false;  // a 3D body that may leave the ground plane; 2D bodies ignore it

    bool Is3D() const;
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    // The turn about the plane's normal in degrees, 0 to 360: z for a 2D body, y for a 3D one.
    float RotationAngle() const;
    void SetRotationAngle(float degrees);
    // Flattens to the body's plane: z = 0 in 2D, y = 0 in 3D unless it can fly.
    glm::vec3 ConvertVector(glm::vec3 vector) const;

    void Awake() override;
    void FixedUpdate() override;

private:
    void FindBody() const;

    mutable Ref<Rigidbody2D> body2D_;
    mutable Ref<Rigidbody3D> body3D_;
    mutable bool looked_ = false;
    glm::vec3 ownVelocity_{0.0f};  // when there is no body
};

}  // namespace engine
