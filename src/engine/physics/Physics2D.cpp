/*
 * Front door to the 2D world: settings are read and written here, and queries are checked, put
 * into Box2D shapes and passed to Queries2D. Setters and queries go through QueryWorld, which
 * demands an unlocked world, while plain getters take the world directly. The single-result
 * overlaps and CircleCast run the matching All query and take its first entry, so they depend on
 * its nearest-first order.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <string>

#include "engine/physics/detail/PhysicsWorld2D.h"
#include "engine/physics/detail/Queries2D.h"
#include "engine/physics/detail/Records.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

using physics2d::PhysicsWorld2D;
using physics2d::Queries2D;
using physics2d::ToB2;

namespace {

// Layer masks are 32 bits wide, one bit for each layer, which sets the upper bound at 31.
void RequireLayer(int layer) {
    ENGINE_ASSERT(layer >= 0 && layer < 32, "a layer is a number from 0 to 31");
}

// Box2D locks its world during a step, so a setter or query called from inside one is stopped here
// before it touches anything.
PhysicsWorld2D& QueryWorld() {
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    world.RequireUnlocked();
    return world;
}

// Zero is allowed. The isfinite test is what turns away infinity, which would pass >= 0; NaN fails
// as well. A bad size costs a warning and an empty result, not an assertion.
bool UsableSize(float value, const char* query) {
    if (std::isfinite(value) && value >= 0.0f) {
        return true;
    }
    Log::Warning(std::string(query) + " asked with a size of " + std::to_string(value) + "; nothing found");
    return false;
}

// Null means nothing was found.
template <class T>
T* First(const std::vector<T*>& found) {
    return found.empty() ? nullptr : found.front();
}

// A miss comes back as a default-made hit, since there is no pointer to be null.
RaycastHit2D First(const std::vector<RaycastHit2D>& hits) {
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace

glm::vec2 Physics2D::Gravity() {
    return physics2d::ToGlm(PhysicsWorld2D::Get().Box2D().GetGravity());
}

void Physics2D::SetGravity(const glm::vec2& gravity) {
    ENGINE_ASSERT(std::isfinite(gravity.x) && std::isfinite(gravity.y), "gravity that is not a number");
    QueryWorld().Box2D().SetGravity(ToB2(gravity));
}

PhysicsSolver2D Physics2D::Solver() {
    return PhysicsWorld2D::Get().Solver();
}

// Both counts are tested before anything is stored, so a pair such as 8 and 0 is refused whole and
// the 8 is not taken either.
void Physics2D::SetSolver(const PhysicsSolver2D& solver) {
    if (solver.velocityIterations < 1 || solver.positionIterations < 1) {
        Log::Error("a 2D physics solver needs at least one pass of each kind; asked for " +
                   std::to_string(solver.velocityIterations) + " and " +
                   std::to_string(solver.positionIterations));
        return;
    }
    QueryWorld().SetSolver(solver);
}

// The matrix has to change before LayersChanged, so that the world reacts to the new setting and
// not the old one.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    RequireLayer(layerA);
    RequireLayer(layerB);
    PhysicsWorld2D& world = QueryWorld();
    world.Layers().SetIgnore(layerA, layerB, ignore);
    world.LayersChanged();
}

// The matrix answers which layers collide, the opposite of what is asked here, hence the negation.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    RequireLayer(layerA);
    RequireLayer(layerB);
    return !PhysicsWorld2D::Get().Layers().Collides(layerA, layerB);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    RequireLayer(layer);
    return PhysicsWorld2D::Get().Layers().Mask(layer);
}

// The circle carries its position in m_p, so the pose stays identity; setting both would move it
// twice. The centre is passed once more as the point from which results are ordered.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(const glm::vec2& center, float radius,
                                                     uint32_t layerMask) {
    if (!UsableSize(radius, "OverlapCircle")) {
        return {};
    }
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2Transform pose;
    pose.SetIdentity();
    return Queries2D(QueryWorld()).Overlap(circle, pose, center, layerMask);
}

Collider2D* Physics2D::OverlapCircle(const glm::vec2& center, float radius, uint32_t layerMask) {
    return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const glm::vec2& center, const glm::vec2& size,
                                                  float angleDegrees, uint32_t layerMask) {
    // The first bad side ends the test, so a box with two bad sides logs one warning.
    if (!UsableSize(size.x, "OverlapBox") || !UsableSize(size.y, "OverlapBox")) {
        return {};
    }
    b2PolygonShape box;
    // SetAsBox takes half sizes. The floor keeps a flat box from collapsing to no area: with
    // Box2D's stock slop of 0.005, size (2, 0) gives half sizes 1 and 0.0025.
    const float least = 0.5f * b2_linearSlop;
    box.SetAsBox(std::max(0.5f * size.x, least), std::max(0.5f * size.y, least));
    box.m_radius = 0.0f;  // exactly the box asked for, without Box2D's skin
    // The box is built around its own origin, so the pose both moves and turns it; b2Rot wants
    // radians.
    const b2Transform pose(ToB2(center), b2Rot(glm::radians(angleDegrees)));
    return Queries2D(QueryWorld()).Overlap(box, pose, center, layerMask);
}

Collider2D* Physics2D::OverlapBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees,
                                  uint32_t layerMask) {
    return First(OverlapBoxAll(center, size, angleDegrees, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, uint32_t layerMask) {
    return Queries2D(QueryWorld()).OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    return First(OverlapPointAll(point, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance, uint32_t layerMask) {
    return Queries2D(QueryWorld()).Raycast(origin, direction, distance, layerMask);
}

// Rays have their own nearest-hit query, so no full list is built only to take its front.
RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                uint32_t layerMask) {
    return Queries2D(QueryWorld()).RaycastNearest(origin, direction, distance, layerMask);
}

// Only the radius is checked here; direction and distance reach Queries2D as given.
std::vector<RaycastHit2D> Physics2D::CircleCastAll(const glm::vec2& origin, float radius,
                                                   const glm::vec2& direction, float distance,
                                                   uint32_t layerMask) {
    if (!UsableSize(radius, "CircleCast")) {
        return {};
    }
    return Queries2D(QueryWorld()).CircleCast(origin, radius, direction, distance, layerMask);
}

// This collects the whole cast before taking the nearest hit, so it costs as much as
// CircleCastAll.
RaycastHit2D Physics2D::CircleCast(const glm::vec2& origin, float radius, const glm::vec2& direction,
                                   float distance, uint32_t layerMask) {
    return First(CircleCastAll(origin, radius, direction, distance, layerMask));
}

}  // namespace engine
