/*
 * Puts a component face on a Box2D body. Settings such as mass and drag are kept in def_ and
 * copied to the body when they change, while velocity, position and angle are read from the body
 * once it exists. Until then, velocities wait in def_ and the pose lives in the transform. Calls
 * that touch the body first require the world to be unlocked, because Box2D forbids such changes
 * in the middle of a step. The public side speaks degrees and Box2D radians, so angles are
 * converted on the way in and out.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/PhysicsWorld2D.h"
#include "engine/physics/detail/PlanarPose.h"
#include "engine/physics/detail/Records.h"
#include "engine/platform/Assert.h"

namespace engine {

using physics2d::BodyRecord;
using physics2d::DefCheck;
using physics2d::PhysicsWorld2D;
using physics2d::PlanarPose;
using physics2d::ToB2;
using physics2d::ToGlm;

namespace {

// Works on its own copy and runs before def_ is filled, so the setters can later pass the stored
// value to the same checks in the place where the defaults stand here.
Rigidbody2DDef Checked(Rigidbody2DDef def) {
    def.mass = DefCheck::Size(def.mass, 1.0f, 1e-6f, "Rigidbody2D mass");
    def.linearDrag = DefCheck::NonNegative(def.linearDrag, 0.0f, "Rigidbody2D linear drag");
    def.angularDrag = DefCheck::NonNegative(def.angularDrag, 0.05f, "Rigidbody2D angular drag");
    def.gravityScale = DefCheck::Finite(def.gravityScale, 1.0f, "Rigidbody2D gravity scale");
    def.velocity = DefCheck::Finite(def.velocity, "Rigidbody2D velocity");
    def.angularVelocity = DefCheck::Finite(def.angularVelocity, 0.0f, "Rigidbody2D angular velocity");
    return def;
}

// The body to change, checked against a world that is stepping; none before the body exists.
b2Body* Touch(BodyRecord& record) {
    if (record.body == nullptr) {
        return nullptr;
    }
    record.world->RequireUnlocked();
    return record.body;
}

// NaN and infinity both fail this test. One such value in a body would spread through the solver
// to whatever it touches.
void RequireFinite(const glm::vec2& value, const char* what) {
    ENGINE_ASSERT(std::isfinite(value.x) && std::isfinite(value.y), what);
}

void RequireFinite(float value, const char* what) {
    ENGINE_ASSERT(std::isfinite(value), what);
}

}  // namespace

Rigidbody2D::Rigidbody2D() : Rigidbody2D(Rigidbody2DDef{}) {}

Rigidbody2D::Rigidbody2D(const Rigidbody2DDef& def)
    : def_(Checked(def)), record_(std::make_unique<BodyRecord>()) {}

Rigidbody2D::~Rigidbody2D() {
    // The world pointer is null for a component that never had a body made, and then there is
    // nothing to destroy.
    if (record_->world != nullptr) {
        record_->world->DestroyBody(*this);
    }
}

// An object being destroyed does not count as live, even if it is still enabled and active.
bool Rigidbody2D::Live() const {
    return Enabled() && GetGameObject().ActiveInHierarchy() && !GetGameObject().IsDestroying();
}

// Creates at most once, so Awake, OnEnable and early colliders may call it in any order. The world
// fills in the record, which is why callers can use its world and body straight afterwards.
BodyRecord& Rigidbody2D::EnsureBody() {
    if (record_->body == nullptr) {
        PhysicsWorld2D::Get().CreateBody(*this);
    }
    return *record_;
}

void Rigidbody2D::Awake() {
    EnsureBody();
}

void Rigidbody2D::OnEnable() {
    BodyRecord& record = EnsureBody();
    record.world->RequireUnlocked();
    record.body->SetEnabled(true);
}

// The body is only switched off, not destroyed, so its velocity and settings are still there when
// OnEnable switches it on again.
void Rigidbody2D::OnDisable() {
    if (record_->body != nullptr) {
        record_->world->RequireUnlocked();
        record_->body->SetEnabled(false);  // Box2D ends its contacts; their exits come after the next step
    }
}

void Rigidbody2D::OnDestroy() {
    if (record_->world != nullptr) {
        record_->world->DestroyBody(*this);
    }
}

void Rigidbody2D::SetType(BodyType type) {
    if (type == def_.type) {
        return;
    }
    // Stored even without a body, so Type() gives the new answer at once.
    def_.type = type;
    if (record_->body == nullptr) {
        return;
    }
    record_->world->Retype(*record_, type);
}

// Unlike drag, the mass is not set on the body directly: the world has to work it into the body's
// shapes, so it gets the whole record.
void Rigidbody2D::SetMass(float mass) {
    def_.mass = DefCheck::Size(mass, def_.mass, 1e-6f, "Rigidbody2D mass");
    if (record_->body != nullptr) {
        record_->world->RequireUnlocked();
        record_->world->ApplyMass(*record_);
    }
}

void Rigidbody2D::SetLinearDrag(float drag) {
    def_.linearDrag = DefCheck::NonNegative(drag, def_.linearDrag, "Rigidbody2D linear drag");
    if (b2Body* body = Touch(*record_)) {
        body->SetLinearDamping(def_.linearDrag);
    }
}

void Rigidbody2D::SetAngularDrag(float drag) {
    def_.angularDrag = DefCheck::NonNegative(drag, def_.angularDrag, "Rigidbody2D angular drag");
    if (b2Body* body = Touch(*record_)) {
        body->SetAngularDamping(def_.angularDrag);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = DefCheck::Finite(scale, def_.gravityScale, "Rigidbody2D gravity scale");
    if (b2Body* body = Touch(*record_)) {
        // A body asleep in the air falls once gravity reaches it.
        if (body->GetGravityScale() != def_.gravityScale) {
            body->SetAwake(true);
        }
        // Must come after the comparison above, which needs the body's old scale. Box2D does not
        // wake a body when its gravity scale changes.
        body->SetGravityScale(def_.gravityScale);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    def_.freezeRotation = freeze;
    // Bots set this every step; only a change touches the body and its mass.
    if (record_->body != nullptr && record_->body->IsFixedRotation() != freeze) {
        record_->world->RequireUnlocked();
        record_->body->SetFixedRotation(freeze);  // Box2D recomputes the mass here
        // Has to follow the flag change, because the recomputation would overwrite a mass applied
        // before it.
        record_->world->ApplyMass(*record_);
    }
}

void Rigidbody2D::SetContinuous(bool continuous) {
    def_.continuous = continuous;
    if (b2Body* body = Touch(*record_)) {
        body->SetBullet(continuous);
    }
}

// With a body present def_.velocity is no longer updated and holds just the starting value, so it
// must not be read as the current one.
glm::vec2 Rigidbody2D::Velocity() const {
    return record_->body != nullptr ? ToGlm(record_->body->GetLinearVelocity()) : def_.velocity;
}

void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
    RequireFinite(velocity, "Rigidbody2D velocity set to a value that is not a number");
    if (record_->body == nullptr) {
        def_.velocity = velocity;
        return;
    }
    record_->world->RequireUnlocked();
    // Box2D ignores this for a static body, and a velocity other than zero wakes a sleeping one.
    record_->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return record_->body != nullptr ? glm::degrees(record_->body->GetAngularVelocity())
                                    : def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    RequireFinite(degreesPerSecond, "Rigidbody2D angular velocity set to a value that is not a number");
    if (record_->body == nullptr) {
        def_.angularVelocity = degreesPerSecond;
        return;
    }
    record_->world->RequireUnlocked();
    // 180 degrees per second becomes about 3.14 radians per second; AngularVelocity() converts
    // back.
    record_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::Position() const {
    if (record_->body != nullptr) {
        return ToGlm(record_->body->GetPosition());
    }
    const glm::vec3 position = GetTransform().Position();
    return {position.x, position.y};
}

void Rigidbody2D::SetPosition(const glm::vec2& position) {
    RequireFinite(position, "Rigidbody2D position set to a value that is not a number");
    Transform& transform = GetTransform();
    // The z coordinate is kept, since the body knows only the plane and z may be used for depth.
    transform.SetPosition({position.x, position.y, transform.Position().z});
    if (record_->body == nullptr) {
        return;
    }
    record_->world->RequireUnlocked();
    record_->body->SetTransform(ToB2(position), record_->body->GetAngle());
    // Drops a pending MovePosition, whose target would otherwise still be waiting after the
    // teleport. A pending MoveRotation stays.
    record_->moving = false;
    record_->writtenPosition = ToB2(position);
    // Read after the transform was written above, so the recorded version includes that write and
    // it does not look like a later change by someone else.
    record_->syncedVersion = transform.Version();
}

float Rigidbody2D::Rotation() const {
    if (record_->body != nullptr) {
        // Box2D does not wrap the angle: a body that has turned round twice from zero reads 720,
        // not 0.
        return glm::degrees(record_->body->GetAngle());
    }
    return glm::degrees(PlanarPose::AngleOf(GetTransform().Rotation()));
}

void Rigidbody2D::SetRotation(float degrees) {
    RequireFinite(degrees, "Rigidbody2D rotation set to a value that is not a number");
    Transform& transform = GetTransform();
    const float angle = glm::radians(degrees);
    PlanarPose::SetAngle(transform, angle);
    if (record_->body == nullptr) {
        return;
    }
    record_->world->RequireUnlocked();
    // Passes the body's present position back in, because Box2D sets position and angle together.
    record_->body->SetTransform(record_->body->GetPosition(), angle);
    record_->turning = false;
    record_->writtenAngle = angle;
    record_->syncedVersion = transform.Version();
}

// Notes the target and leaves the body alone, so no unlocked world is needed here. A second call
// before the target is used replaces the first. Without a body there is nothing to sweep, and the
// move becomes a teleport.
void Rigidbody2D::MovePosition(const glm::vec2& position) {
    RequireFinite(position, "Rigidbody2D moved to a position that is not a number");
    if (record_->body == nullptr) {
        SetPosition(position);
        return;
    }
    record_->moving = true;
    record_->moveTarget = ToB2(position);
}

void Rigidbody2D::MoveRotation(float degrees) {
    RequireFinite(degrees, "Rigidbody2D turned to a rotation that is not a number");
    if (record_->body == nullptr) {
        SetRotation(degrees);
        return;
    }
    // Kept apart from the moving flag, so a move and a turn can be pending together and each can
    // be cancelled on its own.
    record_->turning = true;
    record_->turnTarget = glm::radians(degrees);
}

// A force is gathered by Box2D and acts over the step, while an impulse changes the velocity at
// once: impulse 10 on mass 2 adds 5. Without a body the call is dropped, not saved for later.
void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    RequireFinite(force, "Rigidbody2D force that is not a number");
    if (record_->body == nullptr) {
        return;
    }
    record_->world->RequireUnlocked();
    if (mode == ForceMode2D::Impulse) {
        record_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        // Acting on the centre of mass, the push causes no spin. The true wakes a sleeping body,
        // which would otherwise ignore the force.
        record_->body->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint, ForceMode2D mode) {
    RequireFinite(force, "Rigidbody2D force that is not a number");
    RequireFinite(worldPoint, "Rigidbody2D force at a point that is not a number");
    if (record_->body == nullptr) {
        return;
    }
    record_->world->RequireUnlocked();
    if (mode == ForceMode2D::Impulse) {
        record_->body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        // Off the centre of mass the force also turns the body: (0, 10) applied 2 units to the
        // right of the centre adds a torque of 20.
        record_->body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    RequireFinite(torque, "Rigidbody2D torque that is not a number");
    if (record_->body == nullptr) {
        return;
    }
    record_->world->RequireUnlocked();
    if (mode == ForceMode2D::Impulse) {
        // Changes the spin at once by torque over rotational inertia; ApplyTorque below works over
        // the step instead.
        record_->body->ApplyAngularImpulse(torque, true);
    } else {
        record_->body->ApplyTorque(torque, true);
    }
}

glm::vec2 Rigidbody2D::WorldCenterOfMass() const {
    // The centre depends on the attached shapes and can differ from the body's origin. Before a
    // body exists the origin stands in for it.
    return record_->body != nullptr ? ToGlm(record_->body->GetWorldCenter()) : Position();
}

}  // namespace engine
