#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class PoolTrapScript;

// Traps that switch on and off together.
class PoolTrapGroupscript : public engine::Component {
public:
    std::vector<engine::Ref<PoolTrapScript>> PoolScript;

    void Activate();
    void Deactivate();
};

}  // namespace minigames
