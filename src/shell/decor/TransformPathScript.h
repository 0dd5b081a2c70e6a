#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace shell {

// A looped path of waypoints for a hazard to follow (MoveOnPathScript).
class TransformPathScript : public engine::Component {
public:
    engine::Color RayColor = engine::Color{1.0f, 0.92f, 0.016f, 1.0f};  // how the path is drawn while editing
    std::vector<engine::ObjectRef> path_objs;

    // Takes the waypoints from the path object's descendants in hierarchy order, itself left out,
    // so a builder can lay the path out as child markers.
    void CollectWaypoints();
};

}  // namespace shell
