/*
 * Passes each side of a 3D box through DefCheck::Size, with 1 as the fallback at construction and
 * the current side in SetSize.
 */
#include "engine/physics/BoxCollider3D.h"

#include "engine/physics/detail/DefCheck.h"

namespace engine {

namespace {

glm::vec3 CheckedSize(const glm::vec3& size, const glm::vec3& fallback) {
    using physics2d::DefCheck;
    return {DefCheck::Size(size.x, fallback.x, 0.001f, "BoxCollider3D width"),
            DefCheck::Size(size.y, fallback.y, 0.001f, "BoxCollider3D height"),
            DefCheck::Size(size.z, fallback.z, 0.001f, "BoxCollider3D depth")};
}

}  // namespace

BoxCollider3D::BoxCollider3D(const BoxCollider3DDef& def)
    : Collider3D(Kind::Box, def.center, def.isTrigger, def.material) {
    // Set in the body because extent_ belongs to the base class; it holds full sides, not halves.
    extent_ = CheckedSize(def.size, glm::vec3(1.0f));
}

void BoxCollider3D::SetSize(const glm::vec3& size) {
    extent_ = CheckedSize(size, extent_);
}

}  // namespace engine
