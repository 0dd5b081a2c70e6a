#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/steering/SteeringBody.h"
#include "engine/steering/SteeringReceiver.h"

namespace engine {

// A unit's steering component and body, looked up once and again only after they are gone: units
// run every physics step, and a lookup walks the object's components.
class SteeringLinks {
public:
    SteeringReceiver* Receiver(const Component& unit) {
        if (!receiverObject_.IsValid()) {
            receiver_ = unit.GetComponent<SteeringReceiver>();
            receiverObject_ = dynamic_cast<Component*>(receiver_);
        }
        return receiverObject_.IsValid() ? receiver_ : nullptr;
    }
    SteeringBody* Body(const Component& unit) {
        if (!body_.IsValid()) {
            body_ = unit.GetComponent<SteeringBody>();
        }
        return body_.Get();
    }

private:
    SteeringReceiver* receiver_ = nullptr;
    Ref<Component> receiverObject_;
    Ref<SteeringBody> body_;
};

}  // namespace engine
