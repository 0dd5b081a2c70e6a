#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"

namespace minigames {

// A bonus box left lying: after LifeTime seconds it goes in a puff of stars.
class BoxLifeTime : public engine::Component {
public:
    float LifeTime = 9.0f;
    engine::Template StarObject;

    void Start() override;
    void DestroyObject();
};

}  // namespace minigames
