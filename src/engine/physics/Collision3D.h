#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider3D;
class Rigidbody3D;

// One point of a touching 3D pair; the normal points from the other collider toward this one.
struct ContactPoint3D {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;  // negative while the shapes overlap
};

// What a 3D collision callback hands over; the other side's handles are valid during the callback.
struct Collision3D {
    Ref<Collider3D> collider;              // the other collider
    Ref<Collider3D> ownCollider;           // the collider of the side that receives the callback
    ObjectRef gameObject;                  // the other collider's object
    Ref<Rigidbody3D> rigidbody;            // the other collider's body; none for a collider without one
    glm::vec3 relativeVelocity{0.0f};      // own velocity minus the other's
    std::vector<ContactPoint3D> contacts;  // empty on exit

    const std::string& Tag() const;
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;
};

}  // namespace engine
