/*
 * Keeps a Box2D world and the engine's transforms in step with each other. OnFixedStep carries
 * changed transforms into the bodies, solves, writes the resulting poses back, then looks for
 * trigger pairs and delivers the step's events. A collider's fixtures hang on the body of the
 * nearest Rigidbody2D above it, or on a static body of its own, and are rebuilt when that body,
 * the scale or the relative pose changes. The records remember the transform version last seen,
 * which tells outside writes from the world's own. Bodies and fixtures may change just while the
 * world is not stepping.
 */
#include "engine/physics/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugShapes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PlacedList.h"
#include "engine/physics/detail/PlanarPose.h"
#include "engine/physics/detail/Records.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine::physics2d {

namespace {

// How far a swept kinematic body may end from its target and still count as landed on it.
constexpr float kLandingSlack = 1e-4f;

// Dynamic breaks out to the final return, which a value outside the enum reaches as well, so there
// is a Box2D type for whatever comes in.
b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

// Both trackers are given the same layers_ and events_, so collisions and triggers follow one
// layer setup and queue into one place. MakeWorld runs in the body because it hands the finished
// contacts_ to Box2D.
PhysicsWorld2D::PhysicsWorld2D() : contacts_(layers_, events_), triggers_(layers_, events_) {
    MakeWorld();
}

PhysicsWorld2D::~PhysicsWorld2D() {
    still_.Clear();
    // Components that outlive the system (an engine torn down without callbacks) must not reach back.
    for (BodyRecord* record : bodies_) {
        record->Disown();
    }
    for (ColliderRecord* record : colliders_) {
        record->Disown();
    }
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    Engine& engine = Engine::Current();
    // Later calls for the same engine return here, so the debug provider below is registered once,
    // when the world is created.
    if (auto* world = engine.GetSystem<PhysicsWorld2D>()) {
        return *world;
    }
    PhysicsWorld2D* world = engine.AddSystem(std::make_unique<PhysicsWorld2D>());
    // The window's debug overlay (F3) shows colliders and triggers.
    DebugShapes::Get().AddProvider(
        [world](std::vector<DebugShape>& shapes) { world->AddDebugShapes(shapes); });
    return *world;
}

void PhysicsWorld2D::AddDebugShapes(std::vector<DebugShape>& shapes) const {
    // Poses and shapes are read from Box2D itself, so the overlay shows where the physics has
    // them, which may differ from a transform changed since the last step.
    for (const b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        const b2Transform& pose = body->GetTransform();
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext()) {
            DebugShape shape;
            shape.role = fixture->IsSensor() ? DebugShape::Role::Trigger : DebugShape::Role::Collider;
            const b2Shape* geometry = fixture->GetShape();
            auto world = [&pose](const b2Vec2& local) {
                const b2Vec2 p = b2Mul(pose, local);
                return glm::vec2(p.x, p.y);
            };
            switch (geometry->GetType()) {
                case b2Shape::e_circle: {
                    const auto* circle = static_cast<const b2CircleShape*>(geometry);
                    shape.kind = DebugShape::Kind::Circle;
                    shape.center = world(circle->m_p);
                    shape.radius = circle->m_radius;
                    break;
                }
                case b2Shape::e_polygon: {
                    const auto* polygon = static_cast<const b2PolygonShape*>(geometry);
                    shape.kind = DebugShape::Kind::Polygon;
                    for (int i = 0; i < polygon->m_count; ++i) {
                        shape.points.push_back(world(polygon->m_vertices[i]));
                    }
                    break;
                }
                case b2Shape::e_edge: {
                    const auto* edge = static_cast<const b2EdgeShape*>(geometry);
                    shape.kind = DebugShape::Kind::Polyline;
                    shape.points = {world(edge->m_vertex1), world(edge->m_vertex2)};
                    break;
                }
                case b2Shape::e_chain: {
                    const auto* chain = static_cast<const b2ChainShape*>(geometry);
                    shape.kind = DebugShape::Kind::Polyline;
                    for (int i = 0; i < chain->m_count; ++i) {
                        shape.points.push_back(world(chain->m_vertices[i]));
                    }
                    break;
                }
                default:
                    // This continues the fixture loop, not the switch, so a shape of no known kind
                    // is left out rather than added empty.
                    continue;
            }
            shapes.push_back(std::move(shape));
        }
    }
}

// Unlike Get, this does not create the world: the result is null without an engine or before
// anything has asked for physics.
PhysicsWorld2D* PhysicsWorld2D::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld2D>() : nullptr;
}

// The new world starts without gravity and takes its sweeping from solver_, so solver_ must hold
// the wanted settings before this runs. The filter and listener belong to the b2World and have to
// be set again for each new one.
void PhysicsWorld2D::MakeWorld() {
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world_->SetContactFilter(&contacts_);
    world_->SetContactListener(&contacts_);
    world_->SetAllowSleeping(true);  // each body says whether it may sleep; by default it may not
    world_->SetContinuousPhysics(solver_.sweeping);
}

void PhysicsWorld2D::SetSolver(const PhysicsSolver2D& solver) {
    RequireUnlocked();
    solver_ = solver;
    // Sweeping is a setting of the b2World and has to be passed on; the iteration counts are read
    // from solver_ at each step.
    world_->SetContinuousPhysics(solver_.sweeping);
}

// Box2D is locked while it steps, and its callbacks run inside that time. Creating, destroying or
// retyping bodies there would pull contacts out from under the solver.
void PhysicsWorld2D::RequireUnlocked() const {
    ENGINE_ASSERT(!world_->IsLocked(), "the 2D physics world was changed while it was stepping");
}

template <class Record>
void PhysicsWorld2D::List(std::vector<Record*>& list, Record& record, size_t Record::*index) {
    AddToList(list, record, index);
}

template <class Record>
void PhysicsWorld2D::Unlist(std::vector<Record*>& list, Record& record, size_t Record::*index) {
    // Makes unlisting harmless for a record that is not in this list. Unplace relies on it, since
    // not every collider is in loose_ or triggerColliders_.
    if (record.*index == kNotListed) {
        return;
    }
    RemoveFromList(list, record, index);
    record.*index = kNotListed;
}

// Builds the Box2D body from the definition and the transform's present pose, then takes over the
// colliders that belong to it. The record's bookkeeping starts as if this pose had just been
// synced, so the next SyncBody finds nothing to do unless the transform is written again.
void PhysicsWorld2D::CreateBody(Rigidbody2D& rigidbody) {
    RequireUnlocked();
    BodyRecord& record = *rigidbody.record_;
    const Rigidbody2DDef& def = rigidbody.def_;
    Transform& transform = rigidbody.GetTransform();
    const PlanarPose pose = PlanarPose::Of(transform);
    b2BodyDef bodyDef;
    bodyDef.type = ToB2(def.type);
    bodyDef.position = pose.position;
    bodyDef.angle = pose.angle;
    bodyDef.linearVelocity = physics2d::ToB2(def.velocity);
    // The definition holds degrees per second, Box2D radians; ResetWorld converts the other way
    // when it saves the motion.
    bodyDef.angularVelocity = glm::radians(def.angularVelocity);
    bodyDef.linearDamping = def.linearDrag;
    bodyDef.angularDamping = def.angularDrag;
    bodyDef.allowSleep = def.canSleep;
    bodyDef.fixedRotation = def.freezeRotation;
    bodyDef.bullet = def.continuous;
    bodyDef.enabled = rigidbody.Live();
    bodyDef.gravityScale = def.gravityScale;
    bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    record.body = world_->CreateBody(&bodyDef);
    record.world = this;
    record.owner = &rigidbody;
    record.object = &rigidbody.GetGameObject();
    record.transform = &transform;
    record.layer = record.object->Layer();
    record.syncedVersion = transform.Version();
    record.writtenPosition = pose.position;
    record.writtenAngle = pose.angle;
    // Until the body has been through a step, SyncBody places it at a new pose outright instead of
    // sweeping it there.
    record.stepped = false;
    record.moving = record.turning = false;
    record.restoreVelocity = record.restoreAngularVelocity = false;
    List(bodies_, record, &BodyRecord::listIndex);
    // Colliders already in the world below this object are its shapes from now on.
    for (Collider2D* collider : rigidbody.GetGameObject().GetComponentsInChildren<Collider2D>()) {
        // Skips colliders that are not placed yet, since AttachCollider will find this body by
        // itself, and those whose nearest Rigidbody2D is another one further down.
        const ColliderRecord& colliderRecord = *collider->record_;
        if (colliderRecord.world != nullptr && colliderRecord.body != &record &&
            collider->GetComponentInParent<Rigidbody2D>() == &rigidbody) {
            RebuildCollider(*collider);
        }
    }
    // Place has set the mass already if a collider moved over; a body without colliders gets it
    // here.
    ApplyMass(record);
}

void PhysicsWorld2D::DestroyBody(Rigidbody2D& rigidbody) {
    BodyRecord& record = *rigidbody.record_;
    if (record.body == nullptr) {
        return;
    }
    RequireUnlocked();
    // Shapes whose collider stays move to the next body up, or stand on their own.
    const std::vector<ColliderRecord*> attached = record.colliders;
    // Walks a copy because each rebuild erases its collider from record.colliders. Passing the
    // leaving rigidbody keeps Place from choosing it again, as the component can still be found on
    // its object.
    for (ColliderRecord* collider : attached) {
        RebuildCollider(*collider->owner, &rigidbody);
    }
    ENGINE_ASSERT(record.colliders.empty(), "a body was destroyed with colliders still on it");
    // Box2D destroys a body's joints along with it, so joints_ is told while the body still
    // exists.
    joints_.BodyGoing(*world_, *record.body);
    world_->DestroyBody(record.body);
    record.body = nullptr;
    record.world = nullptr;
    Unlist(bodies_, record, &BodyRecord::listIndex);
}

// Gives a dynamic body the mass from its definition while keeping the centre and the distribution
// its shapes imply. It has to run again whenever the shapes or the type change, because Box2D then
// works out the mass afresh from density. Bodies that lone colliders own have no Rigidbody2D and
// are left alone.
void PhysicsWorld2D::ApplyMass(BodyRecord& record) {
    if (record.owner == nullptr || record.body->GetType() != b2_dynamicBody) {
        return;
    }
    // Box2D spreads density over the shapes; the engine gives the body its mass as a whole.
    record.body->ResetMassData();
    // These are the figures from the shapes, as the reset has dropped any mass set earlier. Shapes
    // of mass 2 and inertia 0.5 on a body of mass 6 give a factor of 3 and an inertia of 1.5; the
    // centre does not change.
    b2MassData data;
    record.body->GetMassData(&data);
    const float mass = record.owner->def_.mass;
    if (data.mass > 0.0f) {
        data.I *= mass / data.mass;
    } else {
        data.center.SetZero();
        // Half the mass times the radius squared: 0.5 * 0.5 * 0.5 = 0.125, so a mass of 2 gets
        // 0.25. An inertia of zero would keep torques from turning the body.
        data.I = 0.125f * mass;  // as a disc of radius 0.5
    }
    data.mass = mass;
    record.body->SetMassData(&data);
}

void PhysicsWorld2D::Retype(BodyRecord& record, BodyType type) {
    RequireUnlocked();
    const b2BodyType kind = ToB2(type);
    // SetType deletes the body's contacts, which reports them as ended. The flag tells contacts_
    // that this comes from a rebuild and not from shapes that parted.
    contacts_.SetRebuilding(true);
    record.body->SetType(kind);
    contacts_.SetRebuilding(false);
    for (ColliderRecord* collider : record.colliders) {
        // Box2D pairs a dynamic body with everything, so its colliders leave still_; the other two
        // types need still_ to be paired with each other.
        if (kind == b2_dynamicBody) {
            still_.Remove(*collider);
        } else {
            still_.Add(*collider);
        }
    }
    ApplyMass(record);
}

void PhysicsWorld2D::AttachCollider(Collider2D& collider) {
    ColliderRecord& record = *collider.record_;
    // Attaching twice does nothing: a collider with a world is already placed and listed.
    if (record.world != nullptr) {
        return;
    }
    RequireUnlocked();
    record.owner = &collider;
    record.object = &collider.GetGameObject();
    Place(collider, nullptr);
    List(colliders_, record, &ColliderRecord::listIndex);
}

void PhysicsWorld2D::DetachCollider(Collider2D& collider) {
    ColliderRecord& record = *collider.record_;
    if (record.world == nullptr) {
        return;
    }
    RequireUnlocked();
    // The trigger pairs are ended while the record is still placed. No rebuilding flag is set
    // around Unplace, unlike in RebuildCollider, because here the contacts really end.
    triggers_.EndPairsOf(record);
    Unplace(record);  // Box2D's end-of-contact calls queue the collision exits
    Unlist(colliders_, record, &ColliderRecord::listIndex);
}

void PhysicsWorld2D::ForgetCollider(Collider2D& collider) {
    // Detaching comes first because it can queue exits of its own. Dropping the events before it
    // would leave those behind, naming a collider that is to be forgotten.
    DetachCollider(collider);
    events_.DropInvolving(*collider.record_);
}

// Takes the fixtures down and builds them again on whichever body the collider belongs to now. It
// stays in colliders_ throughout and its trigger pairs are not ended. The flag covers Unplace
// alone, the part that destroys contacts. A collider that is not in the world is left out of it.
void PhysicsWorld2D::RebuildCollider(Collider2D& collider, const Rigidbody2D* leaving) {
    ColliderRecord& record = *collider.record_;
    if (record.world == nullptr) {
        return;
    }
    RequireUnlocked();
    contacts_.SetRebuilding(true);
    Unplace(record);
    contacts_.SetRebuilding(false);
    Place(collider, leaving);
}

// Chooses the body for a collider that is not placed, builds its fixtures and enters it in the
// lists that fit. The body, onBodyObject and trigger fields have to be set before BuildFixtures,
// which reads all three.
void PhysicsWorld2D::Place(Collider2D& collider, const Rigidbody2D* leaving) {
    ColliderRecord& record = *collider.record_;
    GameObject& object = collider.GetGameObject();
    Rigidbody2D* rigidbody = collider.GetComponentInParent<Rigidbody2D>();
    if (rigidbody != nullptr && rigidbody == leaving) {
        // The search starts again from the parent object, past the rigidbody that is going. With
        // rigidbodies on a grandparent and a parent, a child of the leaving parent ends up on the
        // grandparent's body.
        GameObject* above = leaving->GetGameObject().Parent();
        rigidbody = above != nullptr ? above->GetComponentInParent<Rigidbody2D>() : nullptr;
    }
    if (rigidbody != nullptr) {
        BodyRecord& body = rigidbody->EnsureBody();
        record.body = &body;
        record.onBodyObject = &rigidbody->GetGameObject() == &object;
    } else {
        const PlanarPose pose = PlanarPose::Of(object.GetTransform());
        // A lone collider owns its static body. That body is not in bodies_, so SyncBody and
        // WriteBack do not visit it; SyncCollider moves it instead.
        record.ownBody = std::make_unique<BodyRecord>();
        b2BodyDef bodyDef;
        bodyDef.type = b2_staticBody;
        bodyDef.position = pose.position;
        bodyDef.angle = pose.angle;
        bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(record.ownBody.get());
        record.ownBody->body = world_->CreateBody(&bodyDef);
        record.ownBody->world = this;
        record.body = record.ownBody.get();
        // Its body is built at the collider's own pose, so the fixtures need no offset, just as on
        // a rigidbody's own object.
        record.onBodyObject = true;
    }
    record.world = this;
    record.layer = object.Layer();
    record.trigger = collider.IsTrigger();
    record.body->colliders.push_back(&record);
    record.hooksAsOf = 0;  // its body's object may be another now
    record.body->childColliders += record.onBodyObject ? 0 : 1;
    record.builtAfterStep = stepCount_;
    BuildFixtures(collider);
    // Comes after BuildFixtures so that still_ gets a record whose fixtures exist.
    if (record.body->body->GetType() != b2_dynamicBody) {
        still_.Add(record);
    }
    // loose_ holds what SyncCollider must follow: children of a body and lone colliders. A
    // collider on the rigidbody's own object shares its transform and is looked after by SyncBody.
    if (!record.onBodyObject || !record.HasRigidbody()) {
        List(loose_, record, &ColliderRecord::looseIndex);
    }
    if (record.trigger) {
        List(triggerColliders_, record, &ColliderRecord::triggerIndex);
    }
    record.syncedVersion = object.GetTransform().Version();
    if (record.HasRigidbody()) {
        ApplyMass(*record.body);
    }
}

// Undoes Place. still_ and the lists let go first, while the record still has its body and
// fixtures. The entry in colliders_ stays, since a rebuild places the same record again;
// DetachCollider removes it.
void PhysicsWorld2D::Unplace(ColliderRecord& record) {
    still_.Remove(record);
    Unlist(loose_, record, &ColliderRecord::looseIndex);
    Unlist(triggerColliders_, record, &ColliderRecord::triggerIndex);
    BodyRecord* body = record.body;
    for (b2Fixture* fixture : record.fixtures) {
        body->body->DestroyFixture(fixture);
    }
    record.fixtures.clear();
    std::erase(body->colliders, &record);
    body->childColliders -= record.onBodyObject ? 0 : 1;
    record.body = nullptr;
    // An own body goes with its collider, and the local pointer goes stale with it. A shared body
    // stays and has its mass spread over the shapes that are left.
    if (record.ownBody != nullptr) {
        world_->DestroyBody(record.ownBody->body);
        record.ownBody.reset();
    } else {
        ApplyMass(*body);
    }
    record.world = nullptr;
}

// Makes the fixtures from the collider's shapes at its present scale. Box2D fixtures cannot be
// scaled or shifted afterwards, so both are baked into the geometry and remembered for SyncBody
// and SyncCollider to compare with.
void PhysicsWorld2D::BuildFixtures(Collider2D& collider) {
    ColliderRecord& record = *collider.record_;
    const Transform& transform = collider.GetTransform();
    const glm::vec2 scale = PlanarPose::ScaleOf(transform);
    b2Transform pose;
    pose.SetIdentity();
    if (!record.onBodyObject) {
        const b2Transform body = PlanarPose::Of(record.body->owner->GetTransform()).ToB2();
        // The collider's pose as seen from the body: with the body at (2,0) and the collider at
        // (3,1) the offset is (1,1), or (1,-1) when the body is turned by 90 degrees.
        pose = b2MulT(body, PlanarPose::Of(transform).ToB2());
    }
    record.bakedScale = scale;
    record.bakedPose = pose;
    ShapeSet shapes;
    collider.AddShapes(shapes, scale);
    const ShapeBuilder::Chunks chunks = ShapeBuilder::Build(shapes, pose);
    // The collider stays placed without fixtures, so a later change of scale can still rebuild it
    // into something that touches.
    if (chunks.Empty()) {
        Log::Warning("collider of \"" + collider.GetGameObject().Name() +
                     "\" has no area at its size and scale; it touches nothing");
    }
    const PhysicsMaterial2D& material = collider.Material();
    b2FixtureDef fixtureDef;
    fixtureDef.friction = material.friction;
    fixtureDef.restitution = material.bounciness;
    // At density 1 the shapes' mass is their area, a mere weighting that ApplyMass scales to the
    // body's real mass.
    fixtureDef.density = record.trigger ? 0.0f : 1.0f;  // triggers add no mass
    fixtureDef.isSensor = record.trigger;
    fixtureDef.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    auto add = [&](const b2Shape& shape) {
        fixtureDef.shape = &shape;
        record.fixtures.push_back(record.body->body->CreateFixture(&fixtureDef));
    };
    // Circles, then polygons, then edges: ResizeInPlace matches fixtures to shapes by this order,
    // so the two must change together.
    for (const b2CircleShape& shape : chunks.circles) {
        add(shape);
    }
    for (const b2PolygonShape& shape : chunks.polygons) {
        add(shape);
    }
    for (const b2EdgeShape& shape : chunks.edges) {
        add(shape);
    }
}

// Writes new sizes into the existing fixtures, which spares their contacts, and returns false when
// the caller has to rebuild. It is limited to colliders on a dynamic body's own object: children
// have an offset to bake, and colliders of other bodies are also held by still_.
bool PhysicsWorld2D::ResizeInPlace(ColliderRecord& record, const glm::vec2& scale) {
    if (!record.onBodyObject || record.body->body->GetType() != b2_dynamicBody || record.fixtures.empty()) {
        return false;
    }
    ShapeSet shapes;
    record.owner->AddShapes(shapes, scale);
    b2Transform pose;
    pose.SetIdentity();
    const ShapeBuilder::Chunks chunks = ShapeBuilder::Build(shapes, pose);
    // Only the same shapes in the same order, as BuildFixtures would make them, can take new sizes.
    if (!chunks.edges.empty() || chunks.circles.size() + chunks.polygons.size() != record.fixtures.size()) {
        return false;
    }
    // All types are checked before any shape is written, so a refusal leaves the fixtures as they
    // were.
    for (size_t i = 0; i < record.fixtures.size(); ++i) {
        const b2Shape::Type wanted = i < chunks.circles.size() ? b2Shape::e_circle : b2Shape::e_polygon;
        if (record.fixtures[i]->GetType() != wanted) {
            return false;
        }
    }
    for (size_t i = 0; i < record.fixtures.size(); ++i) {
        b2Shape* shape = record.fixtures[i]->GetShape();
        if (i < chunks.circles.size()) {
            *static_cast<b2CircleShape*>(shape) = chunks.circles[i];
        } else {
            *static_cast<b2PolygonShape*>(shape) = chunks.polygons[i - chunks.circles.size()];
        }
    }
    record.bakedScale = scale;
    record.bakedPose = pose;
    ApplyMass(*record.body);
    return true;
}

// The order carries the step: transforms go in, the solver runs, poses come out, and then the
// pairs are found where the bodies ended up. Events go out last, when the world is unlocked again
// and handlers can change it. The count rises first, so colliders rebuilt during the sync carry
// the same number that the trigger pass is given.
void PhysicsWorld2D::OnFixedStep(float step) {
    ++stepCount_;
    SyncBeforeStep(step);
    world_->Step(step, solver_.velocityIterations, solver_.positionIterations);
    SyncAfterStep();
    still_.Update();
    triggers_.Pass(triggerColliders_, still_, stepCount_);
    contacts_.CollectStepEvents();
    events_.DeliverStep();
}

void PhysicsWorld2D::SyncBeforeStep(float step) {
    // Changed layer rules can affect any pair, so each fixture is refiltered, once, however many
    // changes came since the last step.
    if (layersChanged_) {
        layersChanged_ = false;
        for (ColliderRecord* record : colliders_) {
            for (b2Fixture* fixture : record->fixtures) {
                fixture->Refilter();
            }
        }
    }
    // Syncing can create bodies (a collider moved under one) and so grow the lists; index afresh.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        SyncBody(*bodies_[i], step);
    }
    for (size_t i = 0; i < loose_.size(); ++i) {
        SyncCollider(*loose_[i]);
    }
    // Pending joints are made once the bodies stand where their transforms put them.
    joints_.MakePending(*world_);
    // Box2D pairs up what was teleported, refiltered or retyped only after its next solve, a step
    // late; pairing it now lets such changes show in the coming step.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

// Brings one body in line with its object before the step: first the layer, then scale and pose if
// the transform was written from outside, and last the velocities that carry out a pending move or
// turn.
void PhysicsWorld2D::SyncBody(BodyRecord& record, float step) {
    b2Body& body = *record.body;
    // The version is not taken over here, so what changes while the body is disabled is picked up
    // once it is enabled.
    if (!body.IsEnabled()) {
        return;
    }
    if (record.object->Layer() != record.layer) {
        record.layer = record.object->Layer();
        for (ColliderRecord* collider : record.colliders) {
            // Children have layers of their own, which SyncCollider follows.
            if (collider->onBodyObject) {
                collider->layer = record.layer;
                for (b2Fixture* fixture : collider->fixtures) {
                    fixture->Refilter();
                }
            }
        }
    }
    Transform& transform = *record.transform;
    const uint64_t version = transform.Version();
    // WriteBack stores the version its own writes produce, so a difference means that someone else
    // has written the transform.
    if (version != record.syncedVersion) {
        record.syncedVersion = version;
        const glm::vec2 scale = PlanarPose::ScaleOf(transform);
        auto rescaled = [&scale](const ColliderRecord* collider) {
            return collider->onBodyObject && collider->bakedScale != scale;
        };
        // A size animation (a pickup popping in) resizes the shapes it can in place, before the
        // body is placed below, so their proxies take the new sizes; the rest are rebuilt. Rebuilding
        // changes the body's collider list, so only then is it walked on a copy.
        if (std::any_of(record.colliders.begin(), record.colliders.end(), rescaled)) {
            const std::vector<ColliderRecord*> attached = record.colliders;
            for (ColliderRecord* collider : attached) {
                if (rescaled(collider) && !ResizeInPlace(*collider, scale)) {
                    RebuildCollider(*collider->owner);
                }
            }
        }
        // An unchanged rotation gets back the angle it was shown from. Working it out again from
        // the quaternion could differ by rounding or a full turn, and the exact comparison below
        // would take that for a turn.
        const glm::quat rotation = transform.Rotation();
        const glm::vec3 position = transform.Position();
        const PlanarPose pose{
            {position.x, position.y},
            rotation == record.shownRotation ? record.shownAngle : PlanarPose::AngleOf(rotation)};
        record.shownRotation = rotation;
        record.shownAngle = pose.angle;
        if (record.stepped && body.GetType() == b2_kinematicBody) {
            // Swept over the step, so it pushes bodies and triggers see it where it ends up.
            if (!record.moving && !(pose.position == body.GetPosition())) {
                record.moving = true;
                record.moveTarget = pose.position;
            }
            // As with the position above, a turn already asked for keeps its target; the
            // transform's angle does not replace it.
            if (!record.turning &&
                std::abs(PlanarPose::Nearest(body.GetAngle(), pose.angle) - body.GetAngle()) > 1e-6f) {
                record.turning = true;
                record.turnTarget = pose.angle;
            }
        } else if (!(pose.position == body.GetPosition() && pose.angle == body.GetAngle())) {
            // A figure's script often writes its pose back unchanged (a stick at rest, a heading
            // kept); the body is there already, and re-placing it would only refresh Box2D's tree.
            body.SetTransform(pose.position, pose.angle);
        }
    }
    const float inverseStep = 1.0f / step;
    if (record.moving) {
        // The body's own velocity is put aside for SyncAfterStep to restore. The flag keeps a
        // velocity that is already saved from being overwritten by one made up for a sweep.
        if (!record.restoreVelocity) {
            record.keptVelocity = body.GetLinearVelocity();
            record.restoreVelocity = true;
        }
        // The velocity that covers the distance in exactly one step: 0.1 units in a step of 0.02
        // need 5 units per second.
        body.SetLinearVelocity(inverseStep * (record.moveTarget - body.GetPosition()));
    }
    if (record.turning) {
        if (!record.restoreAngularVelocity) {
            record.keptAngularVelocity = body.GetAngularVelocity();
            record.restoreAngularVelocity = true;
        }
        record.turnTarget = PlanarPose::Nearest(body.GetAngle(), record.turnTarget);
        body.SetAngularVelocity((record.turnTarget - body.GetAngle()) * inverseStep);
    }
    if (body.GetType() == b2_dynamicBody && (record.moving || record.turning)) {
        // Undo in advance what gravity and drag will do to the move in this step.
        const float drag = 1.0f + step * body.GetLinearDamping();
        // Box2D adds gravity and then divides by the drag factor, so this multiplies first and
        // subtracts after. For a wanted 5 with step 0.02, damping 1 and gravity -10 it sets 5 *
        // 1.02 + 0.2 = 5.3, and the solver makes (5.3 - 0.2) / 1.02 = 5 of it.
        if (record.moving) {
            const b2Vec2 gravity = step * body.GetGravityScale() * world_->GetGravity();
            body.SetLinearVelocity(drag * body.GetLinearVelocity() - gravity);
        }
        if (record.turning) {
            body.SetAngularVelocity((1.0f + step * body.GetAngularDamping()) * body.GetAngularVelocity());
        }
    }
}

// Follows a collider that SyncBody does not cover. A new rigidbody above it or a new scale means a
// rebuild, a lone collider's body is simply moved, and a child is rebuilt if its offset from the
// body changed.
void PhysicsWorld2D::SyncCollider(ColliderRecord& record) {
    Collider2D& collider = *record.owner;
    GameObject& object = collider.GetGameObject();
    if (object.Layer() != record.layer) {
        record.layer = object.Layer();
        for (b2Fixture* fixture : record.fixtures) {
            fixture->Refilter();
        }
    }
    const Transform& transform = object.GetTransform();
    const uint64_t version = transform.Version();
    if (version == record.syncedVersion) {
        return;
    }
    record.syncedVersion = version;
    // The search up the hierarchy is repeated just when the structure serial has changed;
    // otherwise the rigidbody found last time still holds.
    if (record.aboveSerial != GameObject::StructureSerial()) {
        record.aboveSerial = GameObject::StructureSerial();
        record.above = collider.GetComponentInParent<Rigidbody2D>();
    }
    const Rigidbody2D* above = record.above;
    const Rigidbody2D* current = record.HasRigidbody() ? record.body->owner : nullptr;
    const glm::vec2 scale = PlanarPose::ScaleOf(transform);
    if (above != current || scale != record.bakedScale) {
        RebuildCollider(collider);
        return;
    }
    if (!record.HasRigidbody()) {
        const PlanarPose pose = PlanarPose::Of(transform);
        record.body->body->SetTransform(pose.position, pose.angle);
        return;
    }
    // A child of its body: rebuilt when it moved against the body.
    const b2Transform body = PlanarPose::Of(record.body->owner->GetTransform()).ToB2();
    // Both poses come from transforms, so a child carried along by its body keeps its offset and
    // is not rebuilt. The tolerance absorbs the rounding of the two conversions.
    const b2Transform pose = b2MulT(body, PlanarPose::Of(transform).ToB2());
    const float tolerance = 1e-5f;
    if (b2DistanceSquared(pose.p, record.bakedPose.p) > tolerance * tolerance ||
        std::abs(pose.q.GetAngle() - record.bakedPose.q.GetAngle()) > tolerance) {
        RebuildCollider(collider);
    }
}

// Finishes the sweeps, restores the velocities they displaced, and writes the solved poses to the
// transforms. Disabled bodies are passed over, as they were before the step.
void PhysicsWorld2D::SyncAfterStep() {
    for (BodyRecord* record : bodies_) {
        b2Body& body = *record->body;
        if (!body.IsEnabled()) {
            continue;
        }
        if (body.GetType() == b2_kinematicBody && (record->moving || record->turning)) {
            // Land exactly where asked, not a rounding error away. Where the sweep is off by no more
            // than rounding, only the transform is given the target: re-setting Box2D's pose would
            // throw away the broad phase's look-ahead for the moving body and rebuild its tree
            // entries twice a step.
            const b2Vec2 target = record->moving ? record->moveTarget : body.GetPosition();
            const float angle = record->turning ? record->turnTarget : body.GetAngle();
            if ((body.GetPosition() - target).LengthSquared() <= kLandingSlack * kLandingSlack &&
                std::abs(body.GetAngle() - angle) <= kLandingSlack) {
                record->landing = true;
                record->landPosition = target;
                record->landAngle = angle;
            } else {
                // Box2D limits how far a body travels in one step, so a long sweep can fall short.
                // The body is then put on its target directly.
                body.SetTransform(target, angle);
            }
        }
        if (record->restoreVelocity) {
            body.SetLinearVelocity(record->keptVelocity);
            record->restoreVelocity = false;
        }
        if (record->restoreAngularVelocity) {
            body.SetAngularVelocity(record->keptAngularVelocity);
            record->restoreAngularVelocity = false;
        }
        record->moving = record->turning = false;
        // Compared before the end pose is replaced below, so it tells whether this step left the
        // body exactly where the last one did. A body's first step does not count as staying put.
        record->stayedPut = record->stepped && body.GetPosition() == record->endPosition &&
                            body.GetAngle() == record->endAngle;
        record->endPosition = body.GetPosition();
        record->endAngle = body.GetAngle();
        record->stepped = true;
        if (body.GetType() != b2_staticBody) {
            WriteBack(*record);
        }
    }
}

// Shows the body's pose on its transform, leaving depth alone. It picks the cheapest write the
// hierarchy allows, then records what was written so that the next sync does not mistake it for an
// outside change.
void PhysicsWorld2D::WriteBack(BodyRecord& record) {
    const b2Body& body = *record.body;
    const b2Vec2 position = body.GetPosition();
    const float angle = body.GetAngle();
    const bool landing = record.landing;
    // Cleared before the early return, so a landing cannot carry over into a later step.
    record.landing = false;
    // A resting body leaves its transform and version untouched, which also spares its child
    // colliders a sync.
    if (position == record.writtenPosition && angle == record.writtenAngle) {
        return;
    }
    // What the transform shows: the body's pose, or the target it landed a rounding error from.
    const b2Vec2 shown = landing ? record.landPosition : position;
    const b2Rot shownTurn = landing ? b2Rot(record.landAngle) : body.GetTransform().q;
    Transform& transform = *record.transform;
    const Transform* parent = transform.Parent();
    const bool topLevel = parent == nullptr;
    // Under a plain holder (top level, unturned, unscaled, as a figure's root is) world and local
    // differ by the holder's position alone: the same numbers as the general conversions, cheaper.
    const bool plainParent = !topLevel && parent->Parent() == nullptr &&
                             parent->LocalRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
                             parent->LocalScale() == glm::vec3(1.0f);
    const bool planar = (topLevel || plainParent) && PlanarPose::IsPlanar(transform.LocalRotation());
    const bool moved = !(position == record.writtenPosition);
    bool turned = angle != record.writtenAngle;
    if (topLevel && planar && moved && turned) {
        // The common case, a figure on its own that moved and turned: both in one write.
        transform.SetLocalPose({shown.x, shown.y, transform.LocalPosition().z},
                               PlanarPose::TurnOf(shownTurn));
        turned = false;  // written
    } else if (moved) {
        if (topLevel) {
            transform.SetLocalPosition({shown.x, shown.y, transform.LocalPosition().z});
        } else if (plainParent) {
            // A holder at x 10 and a body at 12.5 give a local x of 2.5. The depth goes up to
            // world and down again like the other axes, so its rounding matches the general
            // conversion.
            const glm::vec3 holder = parent->LocalPosition();
            const float depth = holder.z + transform.LocalPosition().z;
            transform.SetLocalPosition({shown.x - holder.x, shown.y - holder.y, depth - holder.z});
        } else {
            transform.SetPosition({shown.x, shown.y, transform.Position().z});
        }
    }
    if (turned) {
        if (planar) {
            transform.SetLocalRotation(PlanarPose::TurnOf(shownTurn));
        } else {
            // A rotation that is not planar, or one below a turned or scaled parent, cannot be
            // replaced by a plain turn and takes the general route.
            PlanarPose::SetAngle(transform, landing ? record.landAngle : angle, shownTurn);
        }
    }
    // These keep Box2D's own pose even after a landing, when the transform shows the target,
    // because the next comparison is made with Box2D's values.
    record.writtenPosition = position;
    record.writtenAngle = angle;
    // Read after the writes above. Taken earlier, it would make SyncBody treat this write as an
    // outside change in the next step.
    record.syncedVersion = transform.Version();
    // Under no parent or a plain holder the world rotation is the local one: no walk up the tree.
    record.shownRotation = topLevel || plainParent ? transform.LocalRotation() : transform.Rotation();
    record.shownAngle = landing ? record.landAngle : angle;
    if (record.childColliders == 0) {
        return;
    }
    // Moving the body also gives its children new transform versions. Taking them over here spares
    // SyncCollider from checking offsets that did not change.
    for (ColliderRecord* collider : record.colliders) {
        if (!collider->onBodyObject) {
            collider->syncedVersion = collider->owner->GetTransform().Version();
        }
    }
}

void PhysicsWorld2D::OnSceneUnloading() {
    // Events stay muted until OnSceneLoading has rebuilt the world.
    events_.SetMuted(true);
}

void PhysicsWorld2D::OnSceneLoading() {
    ResetWorld();
    events_.SetMuted(false);
}

// Replaces the b2World and puts the remaining bodies and colliders into the new one. The trackers
// are emptied first, while the records and fixtures they refer to still exist.
void PhysicsWorld2D::ResetWorld() {
    // What is left is persistent; it moves into the new scene's world with its motion.
    const std::vector<BodyRecord*> bodies = bodies_;
    // Copies, because the member lists are cleared below and filled again by CreateBody and
    // AttachCollider.
    const std::vector<ColliderRecord*> colliders = colliders_;
    events_.DropAll();
    contacts_.Clear();
    triggers_.Clear();
    still_.Clear();
    for (BodyRecord* record : bodies) {
        Rigidbody2DDef& def = record->owner->def_;
        // The motion is saved into the definition before the old body is given up, as CreateBody
        // starts the new body from there.
        def.velocity = ToGlm(record->body->GetLinearVelocity());
        def.angularVelocity = glm::degrees(record->body->GetAngularVelocity());
        record->Disown();
    }
    for (ColliderRecord* record : colliders) {
        record->Disown();
    }
    bodies_.clear();
    colliders_.clear();
    loose_.clear();
    triggerColliders_.clear();
    // Joints live inside the b2World, so joints_ is told before the world is destroyed.
    joints_.WorldGoing();
    world_.reset();
    // Solver settings return to their defaults, and before MakeWorld, which reads the sweeping
    // from them.
    solver_ = {};
    MakeWorld();
    layers_.Reset();
    // Bodies come first, so the colliders attached after them find the rigidbodies they belong to
    // already in the world. AttachCollider passes over a record that still has a world, so this
    // depends on Disown having cleared it.
    for (BodyRecord* record : bodies) {
        CreateBody(*record->owner);
    }
    for (ColliderRecord* record : colliders) {
        AttachCollider(*record->owner);
    }
}

}  // namespace engine::physics2d
