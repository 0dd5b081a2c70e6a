#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"

namespace engine {

class Rigidbody2D;

// A force field round a point: every physics step it pushes each dynamic body with a collider on
// `layers` within `radius` of the object along the line from the object to the body (a negative
// force pulls it in). Each body is pushed once however many of its colliders are inside, the body
// the effector rides on is left alone, and a switched-off effector does nothing.
class PointEffector2D : public Component {
public:
    float forceMagnitude = 0.0f;
    float radius = 1.0f;
    uint32_t layers = Physics2D::kAllLayers;

    void FixedUpdate() override;

private:
    std::vector<Rigidbody2D*> pushed_;
};

}  // namespace engine
