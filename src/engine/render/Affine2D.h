#pragma once

#include <glm/glm.hpp>

namespace engine {

class Transform;

// A 2D affine map: p' = xAxis * p.x + yAxis * p.y + origin. Backends hand it to their renderer
// as is; it is what a drawing's local units become on the world plane or the canvas.
struct Affine2D {
    glm::vec2 xAxis{1.0f, 0.0f};
    glm::vec2 yAxis{0.0f, 1.0f};
    glm::vec2 origin{0.0f, 0.0f};

    static Affine2D Translation(glm::vec2 offset) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, offset}; }
    static Affine2D Scaling(glm::vec2 scale) { return {{scale.x, 0.0f}, {0.0f, scale.y}, {0.0f, 0.0f}}; }
    static Affine2D Rotation(float degrees);
    // The world placement of an object as seen by an orthographic camera looking down z.
    static Affine2D OfTransform(const Transform& transform);

    glm::vec2 Apply(glm::vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    glm::vec2 ApplyVector(glm::vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Affine2D Inverse() const;
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // Rotation of the x axis, degrees.

    friend Affine2D operator*(const Affine2D& outer, const Affine2D& inner) {
        return {outer.ApplyVector(inner.xAxis), outer.ApplyVector(inner.yAxis), outer.Apply(inner.origin)};
    }
    friend bool operator==(const Affine2D&, const Affine2D&) = default;
};

}  // namespace engine
