#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/ContactTracker2D.h"
#include "engine/physics/detail/EventDispatcher2D.h"
#include "engine/physics/detail/JointSet2D.h"
#include "engine/physics/detail/KinematicPairs2D.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/TriggerTracker2D.h"

namespace engine {
struct DebugShape;
class Collider2D;
class Rigidbody2D;
enum class BodyType;
}  // namespace engine

namespace engine::physics2d {

struct BodyRecord;
struct ColliderRecord;

// The scene's Box2D world as an engine system. Each physics step: transforms that game code wrote
// go to the bodies, Box2D steps, bodies go back to the transforms, the trigger pass runs, and the
// step's events are delivered. The world is made afresh for every scene.
class PhysicsWorld2D final : public EngineSystem {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    // The current engine's physics world, added to it on first use.
    static PhysicsWorld2D& Get();
    // The outlines of every collider and trigger, in world units, for the debug overlay.
    void AddDebugShapes(std::vector<DebugShape>& shapes) const;
    // The current engine's physics world if it has one.
    static PhysicsWorld2D* Find();

    b2World& Box2D() { return *world_; }
    const b2World& Box2D() const { return *world_; }
    // Every collider in the world, each with its fixtures while its body is enabled.
    const std::vector<ColliderRecord*>& Colliders() const { return colliders_; }
    ContactTracker2D& Contacts() { return contacts_; }
    LayerMatrix& Layers() { return layers_; }
    JointSet2D& Joints() { return joints_; }
    void LayersChanged() { layersChanged_ = true; }
    const PhysicsSolver2D& Solver() const { return solver_; }
    void SetSolver(const PhysicsSolver2D& solver);
    uint64_t StepCount() const { return stepCount_; }
    // Every change to the Box2D world goes through here first.
    void RequireUnlocked() const;

    void CreateBody(Rigidbody2D& rigidbody);
    void DestroyBody(Rigidbody2D& rigidbody);
    void ApplyMass(BodyRecord& record);
    // Box2D drops the body's contacts when its kind changes; pairs still touching carry on.
    void Retype(BodyRecord& record, BodyType type);
    // A collider enters the world on the body above it, or on a static body of its own.
    void AttachCollider(Collider2D& collider);
    // It leaves: its pairs end.
    void DetachCollider(Collider2D& collider);
    // Its shape, flag or body changed: it is built again and its touching pairs carry on.
    void RebuildCollider(Collider2D& collider, const Rigidbody2D* leaving = nullptr);
    // It goes for good: what is waiting about it is delivered now, while it still exists.
    void ColliderGone(const ColliderRecord& record) { events_.DeliverInvolving(record); }
    // It is deleted without its callbacks: it leaves, and nothing waits about it.
    void ForgetCollider(Collider2D& collider);

    void OnFixedStep(float step) override;
    void OnSceneUnloading() override;
    void OnSceneLoading() override;

private:
    void MakeWorld();
    void ResetWorld();
    void Place(Collider2D& collider, const Rigidbody2D* leaving);
    void Unplace(ColliderRecord& record);
    void BuildFixtures(Collider2D& collider);
    bool ResizeInPlace(ColliderRecord& record, const glm::vec2& scale);
    void SyncBeforeStep(float step);
    void SyncBody(BodyRecord& record, float step);
    void SyncCollider(ColliderRecord& record);
    void SyncAfterStep();
    void WriteBack(BodyRecord& record);
    template <class Record>
    static void List(std::vector<Record*>& list, Record& record, size_t Record::*index);
    template <class Record>
    static void Unlist(std::vector<Record*>& list, Record& record, size_t Record::*index);

    std::unique_ptr<b2World> world_;
    LayerMatrix layers_;
    EventDispatcher2D events_;
    ContactTracker2D contacts_;
    TriggerTracker2D triggers_;
    KinematicPairs2D still_;
    JointSet2D joints_;
    std::vector<BodyRecord*> bodies_;
    std::vector<ColliderRecord*> colliders_;
    std::vector<ColliderRecord*> loose_;  // lone colliders and children of bodies, synced on their own
    std::vector<ColliderRecord*> triggerColliders_;
    PhysicsSolver2D solver_;
    uint64_t stepCount_ = 0;
    bool layersChanged_ = false;
};

}  // namespace engine::physics2d
