#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

// Turns a winner's name label, once when it shows, the way its animated figure stands then.
class PlayerWinNameRotation : public engine::Component {
public:
    engine::ObjectRef AnimTransform;

    void Start() override;
};

}  // namespace shell
