#pragma once

#include "engine/physics/Collider3D.h"

namespace engine {

struct SphereCollider3DDef {
    float radius = 0.5f;
    glm::vec3 center{0.0f};
    bool isTrigger = false;
    PhysicsMaterial3D material{};
};

// A sphere; under an uneven scale it takes the largest factor.
class SphereCollider3D final : public Collider3D {
public:
    SphereCollider3D() : SphereCollider3D(SphereCollider3DDef{}) {}
    explicit SphereCollider3D(const SphereCollider3DDef& def);

    float Radius() const { return extent_.x; }
    void SetRadius(float radius);
};

}  // namespace engine
