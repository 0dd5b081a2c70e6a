#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace minigames {

// The bonus plane: it flies straight across the arena and, a moment after it enters each drop
// zone, drops one bonus box under itself; it goes at the far edge.
class PlaneScript : public engine::Component {
public:
    float Speed = 3.0f;
    engine::Template BoxPrefab;
    engine::ObjectRef SpawnTransform;  // the drop point under the plane
    float RandomCount = 0.3f;
    float WaitTime = 0.0f;
    bool IsPosition = false;
    int Drops = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace minigames
