#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Placement of a scene object: local position, rotation and scale relative to its parent, and the
// ordered list of its children. World values are derived from the parent chain on demand.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return owner_; }

    // Local values.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    // Both at once, as the physics writes a body that moved and turned.
    void SetLocalPose(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values. Most objects are at the top of the hierarchy, where they are the local ones.
    glm::vec3 Position() const { return parent_ == nullptr ? localPosition_ : PositionUnderParent(); }
    glm::quat Rotation() const { return parent_ == nullptr ? localRotation_ : RotationUnderParent(); }
    glm::vec3 LossyScale() const { return parent_ == nullptr ? localScale_ : LossyScaleUnderParent(); }
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Rotates about the world axes by Euler degrees (2D code turns about z).
    void Rotate(const glm::vec3& degrees);

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // Keeps the world placement by default, like dragging an object onto another one.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct child by name, inactive ones included.
    Transform* Find(std::string_view childName) const;

    // Bumped on every write to this transform or any ancestor's; backends compare it to resync.
    uint64_t Version() const { return parent_ == nullptr ? version_ : VersionUnderParent(); }

private:
    friend class World;
    void DetachFromParent();
    glm::vec3 PositionUnderParent() const;
    glm::quat RotationUnderParent() const;
    glm::vec3 LossyScaleUnderParent() const;
    uint64_t VersionUnderParent() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t version_ = 0;
};

// Euler helpers in degrees, z applied first then x then y (the usual order for a 2D-first engine).
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

}  // namespace engine
