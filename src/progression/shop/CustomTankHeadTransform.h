#pragma once

#include "engine/core/Component.h"

namespace progression {

// Puts a tank's turret back on its mount each time the preview shows it.
class CustomTankHeadTransform : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace progression
