#pragma once

#include "engine/core/Component.h"
#include "engine/steering/SteeringLinks.h"

namespace engine {

// Only turns the bot toward where it is going, every physics step; it adds no acceleration.
class LookWhereYoureGoingBehaviour : public Component {
public:
    void FixedUpdate() override;

private:
    SteeringLinks links_;
};

}  // namespace engine
