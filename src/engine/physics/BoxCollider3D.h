#pragma once

#include "engine/physics/Collider3D.h"

namespace engine {

struct BoxCollider3DDef {
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    bool isTrigger = false;
    PhysicsMaterial3D material{};
};

// A box that stays aligned with the world axes: the module does not turn shapes with their object,
// which is what its uses need (floors, walls, crates, pickups).
class BoxCollider3D final : public Collider3D {
public:
    BoxCollider3D() : BoxCollider3D(BoxCollider3DDef{}) {}
    explicit BoxCollider3D(const BoxCollider3DDef& def);

    const glm::vec3& Size() const { return extent_; }
    void SetSize(const glm::vec3& size);
};

}  // namespace engine
