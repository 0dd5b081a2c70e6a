#pragma once

#include <glm/glm.hpp>

namespace engine {

// The point at most `maxStep` from `from` on the way to `to`; `to` itself once it is that close.
inline glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float maxStep) {
    const glm::vec2 delta = to - from;
    const float distance = glm::length(delta);
    return distance <= maxStep || distance == 0.0f ? to : from + delta / distance * maxStep;
}

}  // namespace engine
