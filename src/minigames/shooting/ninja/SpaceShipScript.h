#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace minigames {

// A ship crossing the sky along its right axis at a drawn speed and size; every other ship on
// average fires a laser volley from its muzzles every 0.4 s. It goes once it has left the view.
class SpaceShipScript : public engine::Component {
public:
    // Moves `self` along its right axis; true once it has left the view.
    static bool MoveAndLeave(engine::Transform& self, float distance);

public:
    std::vector<engine::ObjectRef> ShootTransform;
    engine::Template BulletPrefab;
    float ShootTime = 0.0f;
    float Speed = 0.0f;
    float SizeValue = 1.0f;
    int IsShooting = 0;

    void Start() override;
    void Update() override;
};

}  // namespace minigames
