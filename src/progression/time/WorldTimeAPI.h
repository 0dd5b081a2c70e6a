#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace progression {

// The persistent network clock. Of the game's persistent services it is the one that guards
// against a second copy: a later copy removes itself and the first stays.
class WorldTimeAPI : public engine::Component {
public:
    static engine::Ref<WorldTimeAPI> Instance;

    void Awake() override;
};

}  // namespace progression
