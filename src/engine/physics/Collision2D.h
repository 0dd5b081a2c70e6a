#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One point of a touching pair, seen from the side that receives the callback: the normal points
// from the other collider toward this one, the way this side is pushed.
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float separation = 0.0f;     // negative while the shapes overlap
    float normalImpulse = 0.0f;  // what the solver applied in the last step
};

// What a collision callback hands over. The other side is named by handles; within the callback
// they are always valid, even for an exit caused by the other side going away.
struct Collision2D {
    Ref<Collider2D> collider;              // the other collider
    Ref<Collider2D> ownCollider;           // the collider of the side that receives the callback
    ObjectRef gameObject;                  // the other collider's object
    Ref<Rigidbody2D> rigidbody;            // the other collider's body; none for a collider without one
    glm::vec2 relativeVelocity{0.0f};      // own velocity minus the other's, at the first contact point
    std::vector<ContactPoint2D> contacts;  // empty on exit

    const std::string& Tag() const;
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const;
};

}  // namespace engine
