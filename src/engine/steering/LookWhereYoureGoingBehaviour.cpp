#include "engine/steering/LookWhereYoureGoingBehaviour.h"

#include "engine/steering/SteeringReceiver.h"

namespace engine {

void LookWhereYoureGoingBehaviour::FixedUpdate() {
    if (auto* steering = GetComponent<SteeringReceiver>()) {
        steering->LookWhereYoureGoing();
    }
}

}  // namespace engine
