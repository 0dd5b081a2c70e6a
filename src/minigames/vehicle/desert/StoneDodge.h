#pragma once

#include "engine/core/Ref.h"
#include "engine/steering/SteeringBehaviour.h"

namespace shell {
class GameObjectSens;
}

namespace minigames {

// A snow bot's steering unit: stones roll across the field, so running straight away from one
// only runs ahead of it. The bot steps off its line instead, up or down away from the nearest
// stone its sensor sees.
class StoneDodge : public engine::SteeringBehaviour {
public:
    engine::Ref<shell::GameObjectSens> CheckTarget;
    float panicDistance = 3.5f;
    float maxAcceleration = 14.0f;

protected:
    glm::vec3 Acceleration(engine::SteeringReceiver& steering, engine::SteeringBody& body) override;
};

}  // namespace minigames
