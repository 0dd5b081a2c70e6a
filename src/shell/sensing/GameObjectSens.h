#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace shell {

// A bot's target sensor: in the physics steps of every `interval`-th frame it takes the nearest
// collider on CheckLayers within checkRadius as Puck (or none). Its own colliders count too.
class GameObjectSens : public engine::Component {
public:
    float checkRadius = 0.0f;
    // Above zero, each look takes this smaller circle first, much cheaper over a wide arena. A
    // collider whose position lies in it is nearer than anything outside, so when the nearest
    // found lies in it that is Puck, as the whole circle would give; otherwise the whole circle is
    // taken. Only for targets whose colliders hold their own position (centred shapes). Colliders
    // is then what the look that decided found.
    float nearRadius = 0.0f;
    uint32_t CheckLayers = 0;
    engine::ObjectRef Puck;
    std::vector<engine::Ref<engine::Collider2D>> Colliders;
    int interval = 3;

    void FixedUpdate() override;

    // The object of the collider nearest to `from` (squared 3D distance); the first of equals wins.
    static engine::GameObject* GetClosestEnemy(const std::vector<engine::Collider2D*>& colliders,
                                               const engine::Transform& from);
};

// Orders colliders by their squared distance to a reference transform, nearest first.
class DistanceComparer {
public:
    explicit DistanceComparer(const engine::Transform& compareTransform)
        : CompareTransform(compareTransform) {}
    int Compare(const engine::Collider2D& x, const engine::Collider2D& y) const;
    bool operator()(const engine::Collider2D* x, const engine::Collider2D* y) const {
        return Compare(*x, *y) < 0;
    }

    const engine::Transform& CompareTransform;
};

// A rectangle in world units that a bot keeps inside: x from Left to Right, y from Down to Up.
struct Boundary {
    float Up = 0.0f;
    float Down = 0.0f;
    float Left = 0.0f;
    float Right = 0.0f;
    Boundary() = default;
    Boundary(float up, float down, float left, float right) : Up(up), Down(down), Left(left), Right(right) {}
};

}  // namespace shell
