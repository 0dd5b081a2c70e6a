#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

// A turret fixed in the arena. Every ShootTime seconds it fires from each muzzle; an aiming
// turret swings slowly towards the nearest tank its sensor sees and fires only with one in
// sight. Its shots carry its own name, so nobody is credited with its kills.
class TurrelScript : public engine::Component {
public:
    bool IsNeedRotation = false;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::Template LaserPrefab;
    std::vector<engine::ObjectRef> LaserTransform;
    float ShootTime = 3.0f;
    int TeamID = 0;
    engine::ObjectRef Puck;
    float ShhotTimer = 0.0f;

    void Update() override;
};

}  // namespace minigames
