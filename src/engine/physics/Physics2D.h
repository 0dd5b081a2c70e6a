#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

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
