#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace shell {

// Fills marker points with one template each when the scene is made (point i takes template i),
// placed like the point and under it. Lists of unequal length pair up to the shorter one.
class SpawnParticles : public engine::Component {
public:
    std::vector<engine::ObjectRef> Spawnpoints;
    std::vector<engine::Template> Prefabs;

    void Awake() override;
};

}  // namespace shell
