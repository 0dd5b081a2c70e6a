#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// How much work each 2D physics step does. More solver passes keep stacks and joint chains stiffer;
// sweeping stops fast bodies passing through what is static. With sweeping off nothing is swept,
// continuous bodies included: only for scenes whose bodies are slow against thick walls.
struct PhysicsSolver2D {
    int velocityIterations = 8;
    int positionIterations = 3;
    bool sweeping = true;
};

// The scene's 2D physics settings and queries. Queries see the world as of the last physics step,
// plus whatever was placed or switched since through Rigidbody2D and Collider2D calls; colliders
// that are switched off are never reported, triggers are.
//
// Orders: overlap results come nearest first by the distance from the query's centre to each
// collider's position, casts nearest first along the cast; equal ones in the order the colliders
// were made. A collider appears once however many chunks it has.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    // Rays and casts reach at most this far, whatever distance they ask for.
    static constexpr float kFarthest = 10000.0f;

    // Zero at every scene load; a scene that wants weight sets it in its builder.
    static glm::vec2 Gravity();
    static void SetGravity(const glm::vec2& gravity);
    // The defaults at every scene load; a scene that needs less sets it in its builder. Passes
    // below one are refused and logged, and the setting is left as it was.
    static PhysicsSolver2D Solver();
    static void SetSolver(const PhysicsSolver2D& solver);

    // The layer-collision matrix of the running scene; everything collides at each scene load.
    // Changes take effect at the next physics step, for touching pairs and triggers alike.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);

    static Collider2D* OverlapCircle(const glm::vec2& center, float radius, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const glm::vec2& center, float radius,
                                                     uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees = 0.0f,
                                  uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(const glm::vec2& center, const glm::vec2& size,
                                                  float angleDegrees = 0.0f, uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point, uint32_t layerMask = kAllLayers);

    // Colliders that contain the origin are skipped, so a caster never hits its own collider.
    static RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                float distance = kUnbounded, uint32_t layerMask = kAllLayers);
    static std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance = kUnbounded, uint32_t layerMask = kAllLayers);
    // A circle swept along the direction. Colliders it overlaps at the start (but that do not hold
    // the origin) are hit at distance 0.
    static RaycastHit2D CircleCast(const glm::vec2& origin, float radius, const glm::vec2& direction,
                                   float distance = kUnbounded, uint32_t layerMask = kAllLayers);
    static std::vector<RaycastHit2D> CircleCastAll(const glm::vec2& origin, float radius,
                                                   const glm::vec2& direction, float distance = kUnbounded,
                                                   uint32_t layerMask = kAllLayers);
};

}  // namespace engine
