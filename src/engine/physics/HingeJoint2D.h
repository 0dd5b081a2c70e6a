#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Rigidbody2D;

namespace physics2d {
struct JointRecord;
class JointSet2D;
}  // namespace physics2d

// How far the connected body may turn against this one, in degrees from where it stood when the
// joint was made (min <= max).
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 0.0f;
};

struct HingeJoint2DDef {
    Ref<Rigidbody2D> connectedBody;
    glm::vec2 anchor{0.0f};  // the pivot in this body's frame (world units, unscaled)
    bool useLimits = false;
    JointAngleLimits2D limits{};
    bool enableCollision = false;  // the two bodies collide with each other
};

// Pins this object's body to another at the anchor, free to turn there, within the limits when
// they are used (a Box2D revolute joint). The joint is made before the next physics step once both
// bodies exist, and goes when this component is switched off or either body is destroyed.
class HingeJoint2D final : public Component {
public:
    HingeJoint2D();
    explicit HingeJoint2D(const HingeJoint2DDef& def);
    ~HingeJoint2D() override;

    Rigidbody2D* ConnectedBody() const { return def_.connectedBody.Get(); }
    const glm::vec2& Anchor() const { return def_.anchor; }
    bool UseLimits() const { return def_.useLimits; }
    const JointAngleLimits2D& Limits() const { return def_.limits; }
    bool EnableCollision() const { return def_.enableCollision; }
    // The Box2D joint is in the world.
    bool IsConnected() const;
    // The connected body's turn against this body since the joint was made, in degrees.
    float JointAngle() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics2d::JointSet2D;

    HingeJoint2DDef def_;
    std::unique_ptr<physics2d::JointRecord> record_;
};

}  // namespace engine
