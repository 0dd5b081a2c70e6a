#pragma once

#include <cstdint>

#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace engine {
class GameObject;
class WanderBehaviour;
}  // namespace engine

namespace shell {

// What a bot figure needs to roam and pick targets: the steering that moves its body, a wander
// unit that drives it while IsSMove is set, and a target sensor.
struct BotKitDef {
    float maxVelocity = 3.5f;
    float checkRadius = 7.0f;
    uint32_t checkLayers = 0;  // the layers the sensor picks targets from
    bool wander = true;
};

struct BotKit {
    SteeringBasics* steering = nullptr;
    engine::WanderBehaviour* wander = nullptr;  // none when the def asks for none
    GameObjectSens* sensor = nullptr;
};

// Adds the kit to a figure that already has its body; the steps play the shared step sounds.
BotKit AddBotKit(engine::GameObject& figure, const BotKitDef& def);

// The mask of the four seats' layers from `firstLayer` on, less `exceptSeat`'s (-1: none).
uint32_t SeatLayers(int firstLayer, int exceptSeat = -1);

}  // namespace shell
