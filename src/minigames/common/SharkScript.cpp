/*
 * Flattens a path into a node list at Start, then on each physics step turns, drives and checks
 * for arrival, in that order. The index of the current node is the only progress kept; without a
 * path the object stays still.
 */
#include "minigames/common/SharkScript.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace minigames {
namespace {

constexpr float kNodeRadius = 7.5f;
constexpr float kBombGameNodeRadius = 4.7f;
constexpr float kDriveLimit = 3.0f;

// Depth first: a node comes before its own children, and those before its next sibling.
void CollectNodes(const engine::Transform& parent, std::vector<engine::Transform*>& nodes) {
    for (engine::Transform* child : parent.Children()) {
        nodes.push_back(child);
        CollectNodes(*child, nodes);
    }
}

}  // namespace

void SharkScript::Start() {
    nodes_.clear();
    curnode_ = 0;
    if (Path != nullptr) {
        CollectNodes(*Path, nodes_);
    }
}

void SharkScript::FixedUpdate() {
    if (nodes_.empty()) {
        return;
    }
    const float step = engine::Time::FixedDeltaTime();
    engine::Transform& own = GetTransform();
    const glm::vec3 toNode = nodes_[curnode_]->Position() - own.Position();
    // Exactly on the node there is no direction to face, so the heading is kept.
    if (toNode.x != 0.0f || toNode.y != 0.0f) {
        const glm::quat facing = glm::angleAxis(std::atan2(toNode.y, toNode.x), glm::vec3(0, 0, 1));
        // Each step closes a fraction of the remaining angle, 2 % for a 0.02 s step, so turns ease
        // out.
        own.SetRotation(glm::slerp(own.Rotation(), facing, std::min(step, 1.0f)));
    }
    // MoveSpeed only gates the drive; the pace comes from speed.
    if (MoveSpeed <= (IsBats ? MaxSpeed : kDriveLimit)) {
        own.SetPosition(own.Position() + own.Right() * speed * step);
    }
    const float radius = IsBombGame ? kBombGameNodeRadius : kNodeRadius;
    const glm::vec3 offset = nodes_[curnode_]->Position() - own.Position();
    if (glm::length(glm::vec2(offset)) < radius) {
        // The remainder wraps the last node back to the first.
        curnode_ = (curnode_ + 1) % static_cast<int>(nodes_.size());
    }
}

void SharkScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsShip && other.GetGameObject().CompareTag("Finish")) {
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace minigames
