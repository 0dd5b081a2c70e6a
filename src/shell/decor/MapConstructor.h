#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace shell {

// Fills marker points with copies of one template when the scene is made: each copy takes its
// point's position, rotation and scale and becomes the point's child.
class MapConstructor : public engine::Component {
public:
    engine::Template Prefab;
    std::vector<engine::ObjectRef> SpawnPoint;

    void Awake() override;
};

// A copy of `prefab` placed like `point` (position, rotation, local scale) under it.
void PlaceCopyAt(const engine::Template& prefab, engine::GameObject& point);

}  // namespace shell
