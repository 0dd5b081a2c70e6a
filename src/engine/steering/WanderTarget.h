#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace engine {

class SteeringBody;

// The point a wandering bot heads for: a spot on a circle held ahead of it, nudged at random a
// little every step, so the bot drifts in smooth, unpredictable curves.
class WanderTarget {
public:
    float radius = 1.2f;            // of the circle the spot moves on
    float distance = 2.0f;          // from the bot to the circle's centre, along its heading
    float jitter = 40.0f;           // how far the spot may be nudged per second
    std::function<float()> random;  // uniform values in [0, 1]

    glm::vec3 Next(const SteeringBody& body, float step);

private:
    glm::vec3 spot_{0.0f};
};

}  // namespace engine
