/*
 * Builds 2D maps from an angle or from a Transform and its parents, and inverts them; a map with
 * no usable determinant inverts to all zeros.
 */
#include "engine/render/Affine2D.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {

Affine2D Affine2D::Rotation(float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {{c, s}, {-s, c}, {0.0f, 0.0f}};
}

Affine2D Affine2D::OfTransform(const Transform& transform) {
    // Full 3D placement projected onto the plane, so a turn about y mirrors as the camera sees it.
    glm::mat4 world(1.0f);
    // Each parent's matrix goes on the left, so a point is placed by the object first and by the
    // root last.
    for (const Transform* node = &transform; node != nullptr; node = node->Parent()) {
        glm::mat4 local = glm::mat4_cast(node->LocalRotation());
        // Scaling the columns makes the scale act before the rotation; the position is set
        // afterwards and stays unscaled.
        local[0] *= node->LocalScale().x;
        local[1] *= node->LocalScale().y;
        local[2] *= node->LocalScale().z;
        local[3] = glm::vec4(node->LocalPosition(), 1.0f);
        world = local * world;
    }
    return {{world[0].x, world[0].y}, {world[1].x, world[1].y}, {world[3].x, world[3].y}};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0.0f || !std::isfinite(det)) {
        return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    }
    const float inv = 1.0f / det;
    // Scale 2 with origin (4, 0) inverts to scale 0.5 with origin (-2, 0).
    const glm::vec2 x{yAxis.y * inv, -xAxis.y * inv};
    const glm::vec2 y{-yAxis.x * inv, xAxis.x * inv};
    return {x, y, -(x * origin.x + y * origin.y)};
}

}  // namespace engine
