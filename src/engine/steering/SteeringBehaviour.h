#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/steering/SteeringLinks.h"

namespace engine {

class SteeringBody;
class SteeringReceiver;

// Base of the steering units. Every physics step a unit that is switched on works out an
// acceleration and hands it to the bot's steering component, then lets it face where it is going.
// Units need a SteeringReceiver and a SteeringBody on their object; without them they log once and
// do nothing. Their fields are scene data, checked once when the unit starts.
class SteeringBehaviour : public Component {
public:
    bool lookWhereYoureGoing = true;

    void Start() override;
    void FixedUpdate() override;

protected:
    virtual glm::vec3 Acceleration(SteeringReceiver& steering, SteeringBody& body) = 0;
    // Repairs and logs scene data that makes no sense; called once, at Start.
    virtual void CheckSceneData() {}

    // The target object's position if there is one, else the fixed point.
    static glm::vec3 PointOf(const ObjectRef& target, const glm::vec3& point);
    // Scene data that must be a number of at least `least`.
    float Checked(float value, float fallback, float least, const char* what) const;
    // This unit's body, looked up once.
    SteeringBody* Body() { return links_.Body(*this); }

private:
    SteeringLinks links_;
    bool warned_ = false;
};

}  // namespace engine
