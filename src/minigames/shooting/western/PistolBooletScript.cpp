/*
 * Flies a bullet by one impulse and settles its first meaningful hit by the tag of what it met.
 * Figures die, cover is removed and scenery may ricochet; after any of these the bullet is spent
 * and destroyed.
 */
#include "minigames/shooting/western/PistolBooletScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/shooting/western/WestPlayer.h"

namespace minigames {

void PistolBooletScript::Start() {
    // Scheduled at once, so a bullet that meets nothing still disappears.
    engine::Destroy(&GetGameObject(), Lifetime);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        // An impulse changes speed by force over mass, so with a mass of 1 ForcePower is the
        // starting speed.
        body->AddForce(glm::vec2(GetTransform().Right()) * ForcePower, engine::ForceMode2D::Impulse);
    }
}

void PistolBooletScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // Two colliders met in one step: the first one has the bullet.
    if (spent_) {
        return;
    }
    engine::GameObject& met = other.GetGameObject();
    const glm::vec3 at = GetTransform().Position();
    if (met.CompareTag("Player")) {
        if (auto* figure = met.GetComponent<WestPlayer>()) {
            figure->DestroyPlayer();
        }
    } else if (met.CompareTag("Finish")) {
        if (IsSoundBoolet) {
            if (HitEffect) {
                engine::Instantiate(HitEffect, at, GetTransform().Rotation());
            }
            // The sound plays from the scenery, because the bullet's own object is about to go.
            auto* source = met.GetComponent<engine::AudioSource>();
            if (source != nullptr && !Ricks.empty()) {
                const auto& clip =
                    Ricks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Ricks.size())))];
                if (clip) {
                    source->PlayOneShot(clip);
                }
            }
        }
    } else if (met.CompareTag("Ground")) {
        if (WestSmoke) {
            engine::Instantiate(WestSmoke, at, GetTransform().Rotation());
        }
        engine::Destroy(&met);
    } else {
        // Leaving before spent_ is set keeps the bullet live for its next contact.
        return;
    }
    spent_ = true;
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
