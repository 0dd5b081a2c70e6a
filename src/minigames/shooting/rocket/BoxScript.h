#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "minigames/common/SpawnedItem.h"

namespace minigames {

// A crate the crate spawner placed, turned a random quarter. A rocket or a blast breaks any crate;
// a touch-sensitive one ("Button") also breaks when a figure or a mummy touches it. TNT burns a
// 2.9 s fuse first, unless a blast takes it at once. A broken crate leaves its effect (debris or a
// blast) and hands its point back.
class BoxScript : public SpawnedItem {
public:
    engine::Template DestroyEffect;
    int RandomRotation = 4;
    bool IsTNT = false;
    engine::Ref<engine::Animation> Anim;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void RemoveMushroom();
    void DestroyBox();
};

}  // namespace minigames
