#pragma once

#include "engine/physics/Collision3D.h"

namespace engine {

class Collider3D;

// The 3D callbacks. Components that want them derive from this as well as from Component (the
// engine's Component only declares the 2D ones); every hook is optional.
class CollisionListener3D {
public:
    virtual ~CollisionListener3D() = default;
    virtual void OnCollisionEnter3D(const Collision3D&) {}
    virtual void OnCollisionStay3D(const Collision3D&) {}
    virtual void OnCollisionExit3D(const Collision3D&) {}
    virtual void OnTriggerEnter3D(Collider3D&) {}
    virtual void OnTriggerStay3D(Collider3D&) {}
    virtual void OnTriggerExit3D(Collider3D&) {}
};

}  // namespace engine
