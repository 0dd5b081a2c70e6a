#pragma once

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/Log.h"

namespace engine::physics2d {

// Checks of scene data for colliders and bodies: what is wrong is logged once, with the value
// that is used instead, and the game goes on.
class DefCheck {
public:
    // A size that must be a positive number; below `least` it is raised to it.
    static float Size(float value, float fallback, float least, std::string_view what) {
        if (!std::isfinite(value)) {
            Log::Warning(std::string(what) + " is not a number; using " + std::to_string(fallback));
            return fallback;
        }
        if (value < least) {
            Log::Warning(std::string(what) + " " + std::to_string(value) + " is too small; using " +
                         std::to_string(least));
            return least;
        }
        return value;
    }

    static float NonNegative(float value, float fallback, std::string_view what) {
        if (!std::isfinite(value) || value < 0.0f) {
            Log::Warning(std::string(what) + " " + std::to_string(value) + " must be 0 or more; using " +
                         std::to_string(fallback));
            return fallback;
        }
        return value;
    }

    static float Finite(float value, float fallback, std::string_view what) {
        if (!std::isfinite(value)) {
            Log::Warning(std::string(what) + " is not a number; using " + std::to_string(fallback));
            return fallback;
        }
        return value;
    }

    static glm::vec2 Finite(const glm::vec2& value, std::string_view what) {
        if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
            Log::Warning(std::string(what) + " is not a number; using (0, 0)");
            return glm::vec2(0.0f);
        }
        return value;
    }

    static glm::vec3 Finite(const glm::vec3& value, std::string_view what) {
        if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
            Log::Warning(std::string(what) + " is not a number; using (0, 0, 0)");
            return glm::vec3(0.0f);
        }
        return value;
    }

    // An outline's points: those that are not numbers are dropped; fewer than `least` left is
    // logged (the collider then touches nothing).
    static std::vector<glm::vec2> Points(std::vector<glm::vec2> points, size_t least, std::string_view what) {
        const size_t given = points.size();
        std::erase_if(points, [](const glm::vec2& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
        if (points.size() != given) {
            Log::Warning(std::string(what) + " points that are not numbers were dropped");
        }
        if (points.size() < least) {
            Log::Warning(std::string(what) + " needs " + Count(least) + " points or more; it has " +
                         std::to_string(points.size()) + " and touches nothing");
        }
        return points;
    }

private:
    static std::string Count(size_t n) {
        static constexpr const char* kWords[] = {"no", "one", "two", "three"};
        return n < std::size(kWords) ? kWords[n] : std::to_string(n);
    }
};

}  // namespace engine::physics2d
