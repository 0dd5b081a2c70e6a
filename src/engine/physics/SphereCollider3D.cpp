/*
 * Stores the radius in all three components of extent_, so Radius() can read x alone; both ways of
 * setting it go through the same size check.
 */
#include "engine/physics/SphereCollider3D.h"

#include "engine/physics/detail/DefCheck.h"

namespace engine {

SphereCollider3D::SphereCollider3D(const SphereCollider3DDef& def)
    : Collider3D(Kind::Sphere, def.center, def.isTrigger, def.material) {
    extent_ = glm::vec3(physics2d::DefCheck::Size(def.radius, 0.5f, 0.001f, "SphereCollider3D radius"));
}

void SphereCollider3D::SetRadius(float radius) {
    extent_ = glm::vec3(physics2d::DefCheck::Size(radius, extent_.x, 0.001f, "SphereCollider3D radius"));
}

}  // namespace engine
