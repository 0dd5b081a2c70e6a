#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace engine {

class SteeringBody;

// The point a wandering bot heads for: a spot on a circle held ahead of it, nudged at random a
// little every step, so the bot drifts in smooth, unpredictable curves.
class WanderTarget {
public:
    // `radius`: of the circle the spot moves on; `distance`: from the bot to the circle's centre,
    // along its heading; `jitter`: how far the spot may be nudged per second; `random`: uniform
    // values in [0, 1].
    glm::vec3 Next(const SteeringBody& body, float step, float radius, float distance, float jitter,
                   const std::function<float()>& random);

private:
    glm::vec3 spot_{0.0f};
};

}  // namespace engine
