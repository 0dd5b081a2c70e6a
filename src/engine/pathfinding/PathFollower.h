#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Walks its object along a path of points at up to `maxSpeed`, every physics step: a kinematic
// body by MovePosition, a dynamic one by its velocity, an object without a body by its transform.
// It stops within `reachDistance` of the last point; switched off, it stops where it is.
class PathFollower final : public Component {
public:
    float maxSpeed = 2.0f;  // may change at any time, 0 included
    float reachDistance = 0.2f;

    void SetPath(std::vector<glm::vec2> points);
    void ClearPath();
    bool HasPath() const { return !path_.empty(); }
    const std::vector<glm::vec2>& Path() const { return path_; }
    // At the end of its path, or without one.
    bool Reached() const { return reached_; }

    void FixedUpdate() override;
    void OnDisable() override;

private:
    glm::vec2 Position() const;
    void Halt();

    std::vector<glm::vec2> path_;  // the points still ahead
    bool reached_ = true;
};

}  // namespace engine
