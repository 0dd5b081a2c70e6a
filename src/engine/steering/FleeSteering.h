#pragma once

#include <glm/glm.hpp>

namespace engine {

// A flee behaviour the game provides with rules of its own; the evade unit hands it the point to
// flee from when the bot has one.
class FleeSteering {
public:
    virtual ~FleeSteering() = default;
    virtual glm::vec3 GetSteering(const glm::vec3& targetPosition) = 0;
};

}  // namespace engine
