#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider3D;

// The small 3D module's settings and its query. Gravity is (0, -9.81, 0) at every scene load.
class Physics3D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);

    // Colliders (triggers too) touching the sphere, nearest first by the distance from the centre to
    // each collider's position, equal ones in the order they were made.
    static std::vector<Collider3D*> OverlapSphere(const glm::vec3& center, float radius,
                                                  uint32_t layerMask = kAllLayers);
};

}  // namespace engine
