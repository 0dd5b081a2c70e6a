#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/detail/Shapes3D.h"

namespace engine {
class Collider3D;
class GameObject;
class Rigidbody3D;
}  // namespace engine

namespace engine::physics3d {

// The small 3D module as an engine system. Each physics step: bodies take gravity, forces and drag
// and move by their velocity; overlapping shapes are pushed apart (only bodies move, by their
// masses, with friction and bounce); then enter, stay and exit callbacks go out, with the same
// rules as in 2D. The number of shapes is small, so every pair is tested.
class PhysicsWorld3D final : public EngineSystem {
public:
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    PhysicsWorld3D() = default;
    ~PhysicsWorld3D() override;

    static PhysicsWorld3D& Get();
    static PhysicsWorld3D* Find();

    glm::vec3 gravity = kDefaultGravity;

    void AddBody(Rigidbody3D& body);
    void RemoveBody(Rigidbody3D& body);
    void AddCollider(Collider3D& collider);
    // Its pairs end; their exits go out after the next step.
    void RemoveCollider(Collider3D& collider);
    // It goes for good: its waiting exits are delivered now.
    void ColliderGone(const Collider3D& collider);
    // It is deleted without its callbacks: it leaves, and nothing waits about it.
    void ForgetCollider(Collider3D& collider);
    std::vector<Collider3D*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask) const;

    void OnFixedStep(float step) override;
    void OnSceneUnloading() override { muted_ = true; }
    void OnSceneLoading() override;

private:
    enum class Kind : uint8_t {
        CollisionEnter,
        CollisionStay,
        CollisionExit,
        TriggerEnter,
        TriggerStay,
        TriggerExit
    };

    struct Placed {
        Collider3D* collider;
        Rigidbody3D* body;  // none, or switched off: the shape stands still
        WorldShape shape;
    };
    struct Pair {
        Collider3D* a;  // the lower serial
        Collider3D* b;
        bool trigger;
        uint64_t seen;
        bool entered;
    };
    struct Event {
        Kind kind;
        Collider3D* a;
        Collider3D* b;
        Ref<Rigidbody3D> aBody;
        Ref<Rigidbody3D> bBody;
        glm::vec3 relativeVelocity{0.0f};
        bool hasContact = false;
        Overlap3D overlap;  // its normal runs from a to b
    };

    void Integrate(float step);
    void PlaceShapes();
    void Resolve(Placed& a, Placed& b, const Overlap3D& overlap);
    void Touch(Collider3D& a, Collider3D& b, bool trigger, const Overlap3D* overlap,
               const glm::vec3& relative);
    void FinishPairs();
    Event MakeEvent(Kind kind, Collider3D& a, Collider3D& b) const;
    void Deliver(std::vector<Event>& events);
    void DeliverSide(const Event& event, bool ownIsA);
    static Rigidbody3D* LiveBodyOf(const Collider3D& collider);

    std::vector<Rigidbody3D*> bodies_;
    std::vector<Collider3D*> colliders_;
    std::vector<Placed> placed_;
    std::unordered_map<uint64_t, Pair> pairs_;
    std::vector<uint64_t> order_;  // pair keys in the order they first touched
    std::vector<Event> exits_;
    std::vector<Event> events_;
    uint64_t stepCount_ = 0;
    bool muted_ = false;
};

}  // namespace engine::physics3d
