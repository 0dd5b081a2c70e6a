/*
 * Looks for the nearest collider around its object and leaves the result in Puck and Colliders for
 * others to read. A small circle may settle the look early; otherwise the full circle decides.
 * Between looks both fields keep their last values, so they can be a few frames old.
 */
#include "shell/sensing/GameObjectSens.h"

#include <limits>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/norm.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace shell {

void GameObjectSens::FixedUpdate() {
    // Guards the modulo below against an interval of zero.
    if (interval < 1) {
        interval = 1;
    }
    if (engine::Time::FrameCount() % interval != 0) {
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    const glm::vec2 centre(position.x, position.y);
    if (nearRadius > 0.0f && nearRadius < checkRadius) {
        const std::vector<engine::Collider2D*> near =
            engine::Physics2D::OverlapCircleAll(centre, nearRadius, CheckLayers);
        engine::GameObject* nearest = GetClosestEnemy(near, GetTransform());
        // A collider can touch the small circle while its position lies outside. With nearRadius 2
        // and a nearest position 3 away, 9 > 4, so an object missed here might still be closer and
        // the full circle is searched.
        if (nearest != nullptr &&
            glm::distance2(nearest->GetTransform().Position(), position) <= nearRadius * nearRadius) {
            Colliders.assign(near.begin(), near.end());
            Puck = nearest;
            return;
        }
    }
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll(centre, checkRadius, CheckLayers);
    Colliders.assign(found.begin(), found.end());
    Puck = GetClosestEnemy(found, GetTransform());
}

engine::GameObject* GameObjectSens::GetClosestEnemy(const std::vector<engine::Collider2D*>& colliders,
                                                    const engine::Transform& from) {
    float best = std::numeric_limits<float>::infinity();
    engine::GameObject* result = nullptr;
    const glm::vec3 origin = from.Position();
    for (engine::Collider2D* collider : colliders) {
        if (collider == nullptr) {
            continue;
        }
        // Squared distances sort the same way as real ones and need no square root.
        const float distance = glm::distance2(collider->GetTransform().Position(), origin);
        if (distance < best) {
            best = distance;
            result = &collider->GetGameObject();
        }
    }
    return result;
}

int DistanceComparer::Compare(const engine::Collider2D& x, const engine::Collider2D& y) const {
    // Read anew for each comparison through a stored reference, so the transform must outlive the
    // comparer and stay still during a sort.
    const glm::vec3 reference = CompareTransform.Position();
    const float dx = glm::distance2(x.GetTransform().Position(), reference);
    const float dy = glm::distance2(y.GetTransform().Position(), reference);
    return dx < dy ? -1 : (dx > dy ? 1 : 0);
}

}  // namespace shell
