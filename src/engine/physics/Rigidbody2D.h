#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

namespace physics2d {
struct BodyRecord;
class PhysicsWorld2D;
class JointSet2D;
}  // namespace physics2d

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body's scene data. Angles are in degrees, like the transform's.
struct Rigidbody2DDef {
    BodyType type = BodyType::Dynamic;
    float mass = 1.0f;  // spread over the solid colliders by their area
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 1.0f;
    bool freezeRotation = false;
    bool continuous = false;  // swept collision against other moving bodies too, for fast bodies
    bool canSleep = false;    // bodies stay awake unless this is set
    glm::vec2 velocity{0.0f};
    float angularVelocity = 0.0f;  // degrees per second
};

// A Box2D body on this object. Colliders on this object, and on children without a body of their
// own, are its shapes. The object's transform follows the body after every physics step; writing
// the transform teleports a dynamic or static body and sweeps a kinematic one over the next step.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    explicit Rigidbody2D(const Rigidbody2DDef& def);
    ~Rigidbody2D() override;

    BodyType Type() const { return def_.type; }
    void SetType(BodyType type);
    bool IsKinematic() const { return def_.type == BodyType::Kinematic; }
    float Mass() const { return def_.mass; }
    void SetMass(float mass);
    float LinearDrag() const { return def_.linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return def_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool IsContinuous() const { return def_.continuous; }
    void SetContinuous(bool continuous);

    glm::vec2 Velocity() const;
    void SetVelocity(const glm::vec2& velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // Teleports: the body is there at once, and so is the transform.
    glm::vec2 Position() const;
    void SetPosition(const glm::vec2& position);
    float Rotation() const;  // degrees
    void SetRotation(float degrees);

    // Moves the body there over the next physics step by velocity, so it pushes what is in the way
    // and triggers see it pass; its own velocity is as before once the step is over.
    void MovePosition(const glm::vec2& position);
    void MoveRotation(float degrees);

    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    glm::vec2 WorldCenterOfMass() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics2d::PhysicsWorld2D;
    friend class physics2d::JointSet2D;

    // Creates the Box2D body if it is not there yet; colliders that attach early call it too.
    physics2d::BodyRecord& EnsureBody();
    bool Live() const;

    Rigidbody2DDef def_;
    std::unique_ptr<physics2d::BodyRecord> record_;
};

}  // namespace engine
