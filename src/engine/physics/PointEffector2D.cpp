/*
 * Turns a circle query into one force per dynamic body on each fixed step, with pushed_ as scratch
 * space that stops a body with several colliders being pushed again.
 */
#include "engine/physics/PointEffector2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void PointEffector2D::FixedUpdate() {
    if (forceMagnitude == 0.0f || radius <= 0.0f) {
        return;
    }
    const glm::vec2 centre(GetTransform().Position());
    const Rigidbody2D* own = GetGameObject().GetComponentInParent<Rigidbody2D>();
    pushed_.clear();
    for (Collider2D* collider : Physics2D::OverlapCircleAll(centre, radius, layers)) {
        Rigidbody2D* body = collider->AttachedRigidbody();
        if (body == nullptr || body == own || body->Type() != BodyType::Dynamic ||
            std::find(pushed_.begin(), pushed_.end(), body) != pushed_.end()) {
            continue;
        }
        pushed_.push_back(body);
        const glm::vec2 away = glm::vec2(body->GetTransform().Position()) - centre;
        const float length = glm::length(away);
        // Dividing by the length makes the push equally strong at any distance: offset (3, 4) with
        // magnitude 10 gives (6, 8). A body at the centre has no direction to take.
        if (length > 1e-5f) {
            body->AddForce(away / length * forceMagnitude);
        }
    }
}

}  // namespace engine
