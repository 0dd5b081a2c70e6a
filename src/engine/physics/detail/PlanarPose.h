#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Remainder.h"
#include "engine/core/Transform.h"

namespace engine::physics2d {

// A transform seen from the 2D world: x and y, and the turn about z in radians.
struct PlanarPose {
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;

    static PlanarPose Of(const Transform& transform) {
        const glm::vec3 p = transform.Position();
        return {b2Vec2(p.x, p.y), AngleOf(transform.Rotation())};
    }

    static bool IsPlanar(const glm::quat& q) { return std::abs(q.x) < 1e-6f && std::abs(q.y) < 1e-6f; }

    static float AngleOf(const glm::quat& q) {
        if (IsPlanar(q)) {
            return 2.0f * std::atan2(q.z, q.w);
        }
        return glm::radians(EulerFromQuaternion(q).z);
    }

    static glm::vec2 ScaleOf(const Transform& transform) {
        const glm::vec3 s = transform.LossyScale();
        return {s.x, s.y};
    }

    // Turns the transform to the angle about z, keeping any tilt about x and y.
    static void SetAngle(Transform& transform, float angle) { SetAngle(transform, angle, b2Rot(angle)); }

    // A pure turn about z from the angle's cosine and sine, as a body has them: half the angle from
    // those; either sign of the quaternion is the same turn.
    static glm::quat TurnOf(const b2Rot& turn) {
        const float w = std::sqrt(std::max(0.0f, 0.5f * (1.0f + turn.c)));
        return w > 1e-4f ? glm::quat(w, 0.0f, 0.0f, turn.s / (2.0f * w)) : glm::quat(0.0f, 0.0f, 0.0f, 1.0f);
    }

    // The same with the angle's sine and cosine at hand.
    static void SetAngle(Transform& transform, float angle, const b2Rot& turn) {
        const glm::quat current = transform.Rotation();
        if (IsPlanar(current)) {
            transform.SetRotation(TurnOf(turn));
        } else {
            transform.SetRotation(current *
                                  glm::angleAxis(angle - AngleOf(current), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
    }

    // The same heading reached the short way round, as an angle near `from`.
    static float Nearest(float from, float to) {
        const float twoPi = 2.0f * b2_pi;
        float delta = Remainder(to - from, twoPi);
        if (delta > b2_pi) {
            delta -= twoPi;
        } else if (delta < -b2_pi) {
            delta += twoPi;
        }
        return from + delta;
    }

    b2Transform ToB2() const { return b2Transform(position, b2Rot(angle)); }
};

}  // namespace engine::physics2d
