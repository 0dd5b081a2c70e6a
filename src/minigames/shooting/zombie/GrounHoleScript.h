#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace minigames {

// A hole in the ground: it opens, lets its zombie out (facing any way) after 0.55 s, closes 1.5 s
// later and is gone a second after that.
class GrounHoleScript : public engine::Component {
public:
    engine::Template ZombiePrefab;
    engine::Ref<engine::Animation> Anim;

    void Start() override;

private:
    void Release();
    void Close();
    void Remove();
};

}  // namespace minigames
