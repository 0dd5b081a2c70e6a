/*
 * Nudges a remembered spot at random, puts it back on its circle and returns it in world space
 * ahead of the body.
 */
#include "engine/steering/WanderTarget.h"

#include "engine/core/Transform.h"
#include "engine/steering/SteeringBody.h"

namespace engine {

glm::vec3 WanderTarget::Next(const SteeringBody& body, float step, float radius, float distance, float jitter,
                             const std::function<float()>& random) {
    const float nudge = jitter * step;
    auto signedRandom = [&random] {
        // The difference lies between -1 and 1, centred on 0. With jitter 40 and a step of 0.02,
        // each axis moves by at most 0.8.
        return random() - random();
    };
    glm::vec3 offset(signedRandom() * nudge, signedRandom() * nudge, signedRandom() * nudge);
    spot_ = body.ConvertVector(spot_ + offset);
    const float length = glm::length(spot_);
    // A spot near zero has no direction to scale, so the body's right axis stands in.
    spot_ =
        length > 1e-6f ? spot_ / length * radius : body.ConvertVector(body.GetTransform().Right()) * radius;
    glm::vec3 heading = body.ConvertVector(body.Velocity());
    if (glm::length(heading) <= 1e-4f) {
        heading = body.ConvertVector(body.GetTransform().Right());
    }
    const float headingLength = glm::length(heading);
    // Right can flatten to nearly zero too, and must not be divided by then.
    if (headingLength > 1e-6f) {
        heading /= headingLength;
    }
    return body.Position() + heading * distance + spot_;
}

}  // namespace engine
