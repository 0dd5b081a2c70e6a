/*
 * Equips a figure as a bot by adding steering, an optional wander unit and a target sensor, and
 * builds layer masks of the kind the sensor takes. The kit only points at the components; the
 * figure holds them.
 */
#include "shell/seats/BotKit.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/steering/WanderBehaviour.h"
#include "shell/seats/Seats.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace shell {

BotKit AddBotKit(engine::GameObject& figure, const BotKitDef& def) {
    BotKit kit;
    kit.steering = figure.AddComponent<SteeringBasics>();
    kit.steering->maxVelocity = def.maxVelocity;
    kit.steering->Step1 = engine::AudioClips::Get("step_a");
    kit.steering->Step2 = engine::AudioClips::Get("step_b");
    if (def.wander) {
        kit.wander = figure.AddComponent<engine::WanderBehaviour>();
    }
    kit.sensor = figure.AddComponent<GameObjectSens>();
    kit.sensor->checkRadius = def.checkRadius;
    kit.sensor->CheckLayers = def.checkLayers;
    return kit;
}

uint32_t SeatLayers(int firstLayer, int exceptSeat) {
    uint32_t mask = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != exceptSeat) {
            // With firstLayer 8 and exceptSeat 1 the bits are 8, 10 and 11, which makes 0xD00. The
            // highest layer has to stay below 32 for the shift to be valid.
            mask |= 1u << static_cast<uint32_t>(firstLayer + seat);
        }
    }
    return mask;
}

}  // namespace shell
