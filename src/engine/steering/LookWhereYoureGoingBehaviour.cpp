/*
 * Turns the bot once per physics step, and does nothing while its object has no steering
 * component.
 */
#include "engine/steering/LookWhereYoureGoingBehaviour.h"

#include "engine/steering/SteeringReceiver.h"

namespace engine {

void LookWhereYoureGoingBehaviour::FixedUpdate() {
    if (SteeringReceiver* steering = links_.Receiver(*this)) {
        steering->LookWhereYoureGoing();
    }
}

}  // namespace engine
