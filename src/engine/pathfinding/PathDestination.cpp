/*
 * Each physics step picks a goal, the target if it exists and otherwise the set point, and hands
 * the grid's path to the PathFollower beside it. SetPoint and Clear only change state here; the
 * follower learns of it in the next FixedUpdate.
 */
#include "engine/pathfinding/PathDestination.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathFollower.h"
#include "engine/platform/Log.h"

namespace engine {

void PathDestination::SetPoint(const glm::vec2& point) {
    target.Reset();
    hasPoint_ = true;
    point_ = point;
    // Makes the next step plan at once instead of waiting out the interval.
    planned_ = false;
}

void PathDestination::Clear() {
    target.Reset();
    hasPoint_ = false;
}

bool PathDestination::HasDestination() const {
    return target.IsValid() || hasPoint_;
}

void PathDestination::FixedUpdate() {
    auto* follower = GetComponent<PathFollower>();
    GridGraph* grid = graph.IsValid() ? graph.Get() : GridGraph::Active();
    if (follower == nullptr || grid == nullptr) {
        if (!warned_) {
            warned_ = true;
            Log::Warning("path destination on \"" + GetGameObject().Name() + "\" has no " +
                         (follower == nullptr ? "PathFollower" : "grid graph") + "; it does nothing");
        }
        return;
    }
    glm::vec2 goal = point_;
    if (GameObject* followed = target.Get()) {
        const glm::vec3 p = followed->GetTransform().Position();
        goal = {p.x, p.y};
    } else if (!hasPoint_) {
        // The follower is cleared once, on losing the destination; later steps leave it alone.
        if (planned_) {
            planned_ = false;
            follower->ClearPath();
        }
        return;
    }
    sincePlan_ += Time::DeltaTime();
    // With cells of 0.5 and the default interval, a goal that moved 0.3 waits for the timer, while
    // one that moved 0.6 is planned for at once.
    if (planned_ && sincePlan_ < repathInterval && glm::distance(goal, plannedFor_) <= grid->cellSize) {
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    follower->SetPath(grid->FindPath({here.x, here.y}, goal));
    planned_ = true;
    plannedFor_ = goal;
    sincePlan_ = 0.0f;
}

}  // namespace engine
