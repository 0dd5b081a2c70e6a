#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

// A backdrop prop with two looks: one of them, drawn at random, shows when it starts.
class RandomImage : public engine::Component {
public:
    std::vector<engine::ObjectRef> Image;

    void Start() override;
};

}  // namespace minigames
