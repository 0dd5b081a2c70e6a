/*
 * Each Update takes the current entry of path_objs from PathToFollow, moves the object toward it
 * and then decides whether the next entry is due.
 */
#include "shell/decor/MoveOnPathScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"

namespace shell {

void MoveOnPathScript::Update() {
    if (!IsMove || !PathToFollow.IsValid()) {
        return;
    }
    const std::vector<engine::ObjectRef>& path = PathToFollow->path_objs;
    if (path.empty()) {
        return;
    }
    // Covers an index set from outside or a path that has become shorter, so the element access
    // below stays in range.
    if (CurrentWayPointID < 0 || CurrentWayPointID >= static_cast<int>(path.size())) {
        CurrentWayPointID = 0;
    }
    engine::GameObject* waypoint = path[static_cast<size_t>(CurrentWayPointID)].Get();
    if (waypoint == nullptr) {
        return;
    }
    const glm::vec3 target = waypoint->GetTransform().Position();
    const glm::vec3 here = GetTransform().Position();
    const float distance = glm::distance(here, target);
    const float step = speed * engine::Time::DeltaTime();
    // With speed 3 and a frame of 0.1 s the step is 0.3, so a target 1.2 away is approached by a
    // quarter of the gap. A step that would overshoot lands on the target, and a distance of zero
    // never reaches the division.
    GetTransform().SetPosition(
        distance <= step || distance == 0.0f ? target : here + (target - here) * (step / distance));
    if (distance <= ReachDistance) {
        ++CurrentWayPointID;
    }
    if (CurrentWayPointID >= static_cast<int>(path.size())) {
        CurrentWayPointID = 0;
    }
}

}  // namespace shell
