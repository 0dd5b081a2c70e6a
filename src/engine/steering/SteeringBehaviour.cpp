/*
 * Drives one steering unit per physics step: it finds the receiver and the body, asks the subclass
 * for an acceleration, passes that to Steer and only then turns the bot. Start gives the subclass
 * its chance to repair scene data.
 */
#include "engine/steering/SteeringBehaviour.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/steering/SteeringBody.h"
#include "engine/steering/SteeringReceiver.h"

namespace engine {

void SteeringBehaviour::Start() {
    CheckSceneData();
}

void SteeringBehaviour::FixedUpdate() {
    SteeringReceiver* steering = links_.Receiver(*this);
    SteeringBody* body = links_.Body(*this);
    if (steering == nullptr || body == nullptr) {
        // The flag limits the warning to one per unit. The lookup itself is repeated every step,
        // so a part added later sets the unit going.
        if (!warned_) {
            warned_ = true;
            Log::Warning("steering unit on \"" + GetGameObject().Name() + "\" has no " +
                         (steering == nullptr ? "steering component" : "SteeringBody") + "; it does nothing");
        }
        return;
    }
    steering->Steer(Acceleration(*steering, *body));
    if (lookWhereYoureGoing) {
        steering->LookWhereYoureGoing();
    }
}

glm::vec3 SteeringBehaviour::PointOf(const ObjectRef& target, const glm::vec3& point) {
    if (GameObject* object = target.Get()) {
        return object->GetTransform().Position();
    }
    return point;
}

float SteeringBehaviour::Checked(float value, float fallback, float least, const char* what) const {
    // Infinity would pass the comparison alone, hence isfinite. A value equal to least is
    // accepted.
    if (std::isfinite(value) && value >= least) {
        return value;
    }
    Log::Warning(std::string(what) + " of \"" + GetGameObject().Name() + "\" is " + std::to_string(value) +
                 "; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace engine
