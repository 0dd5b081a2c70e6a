#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace minigames {

// Steers its object from node to node of a path, looping: every transform under Path, in hierarchy
// order, is a node. The heading turns gradually toward the node ahead and the object drives along
// its own right axis; near a node it aims at the next one. IsShip removes the object when it sails
// into a trigger tagged "Finish"; IsBombGame narrows the node radius and IsBats limits the drive by
// MaxSpeed instead of the fixed 3.
class SharkScript : public engine::Component {
public:
    engine::Transform* Path = nullptr;
    float speed = 5.0f;
    float MaxSpeed = 5.0f;
    float MoveSpeed = 0.0f;
    bool IsShip = false;
    bool IsBombGame = false;
    bool IsBats = false;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int CurrentNode() const { return curnode_; }
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

private:
    std::vector<engine::Transform*> nodes_;
    int curnode_ = 0;
};

}  // namespace minigames
