#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GridGraph;

// Gives the PathFollower on its object a path to a point, or to an object it follows: planned on
// the grid graph, again whenever the target has moved more than a cell or `repathInterval` seconds
// have passed. Without a destination the follower gets no path and stops.
class PathDestination final : public Component {
public:
    ObjectRef target;  // followed while it exists; none: the point, if one was set
    float repathInterval = 0.5f;
    Ref<GridGraph> graph;  // none: the scene's active graph

    void SetPoint(const glm::vec2& point);
    // No destination at all: no target and no point.
    void Clear();
    bool HasDestination() const;

    void FixedUpdate() override;

private:
    bool hasPoint_ = false;
    glm::vec2 point_{0.0f};
    bool planned_ = false;
    glm::vec2 plannedFor_{0.0f};
    float sincePlan_ = 0.0f;
    bool warned_ = false;
};

}  // namespace engine
