#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider3D.h"

namespace engine::physics3d {

// A collider's shape in the world: a sphere (radius in half.x) or a box aligned with the axes.
struct WorldShape {
    Collider3D::Kind kind = Collider3D::Kind::Sphere;
    glm::vec3 center{0.0f};
    glm::vec3 half{0.0f};

    glm::vec3 Min() const { return center - Reach(); }
    glm::vec3 Max() const { return center + Reach(); }
    glm::vec3 Reach() const { return kind == Collider3D::Kind::Sphere ? glm::vec3(half.x) : half; }
};

// How two shapes overlap: the way to push b out of a (unit, from a to b), how deep, and where.
struct Overlap3D {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float depth = 0.0f;
    glm::vec3 point{0.0f};
};

class Shapes3D {
public:
    // Sphere: the radius in extent.x; box: its full size.
    static WorldShape Of(Collider3D::Kind kind, const glm::vec3& extent, const glm::vec3& center,
                         const glm::vec3& scale);
    // False when the shapes do not touch.
    static bool Test(const WorldShape& a, const WorldShape& b, Overlap3D& overlap);
};

}  // namespace engine::physics3d
