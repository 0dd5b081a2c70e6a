/*
 * Reads and writes the 3D world's gravity field directly and passes sphere queries on once the
 * radius is checked; unlike the 2D side, no lock is asked about.
 */
#include "engine/physics/Physics3D.h"

#include <cmath>
#include <string>

#include "engine/physics/detail/PhysicsWorld3D.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

using physics3d::PhysicsWorld3D;

glm::vec3 Physics3D::Gravity() {
    return PhysicsWorld3D::Get().gravity;
}

void Physics3D::SetGravity(const glm::vec3& gravity) {
    ENGINE_ASSERT(std::isfinite(gravity.x) && std::isfinite(gravity.y) && std::isfinite(gravity.z),
                  "gravity that is not a number");
    PhysicsWorld3D::Get().gravity = gravity;
}

std::vector<Collider3D*> Physics3D::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask) {
    // The isfinite test is needed for NaN, which compares false with radius < 0 and would slip
    // through; a radius of 0 is accepted.
    if (!std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("OverlapSphere asked with a size of " + std::to_string(radius) + "; nothing found");
        return {};
    }
    return PhysicsWorld3D::Get().OverlapSphere(center, radius, layerMask);
}

}  // namespace engine
