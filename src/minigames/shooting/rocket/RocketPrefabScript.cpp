/*
 * Flies a fired rocket from its launch push to its explosion. Each fixed step records the
 * velocity, which Bounce reflects when the rocket meets a wall; contact with other known tags goes
 * to Explode and then to the struck object's own reaction. The spent_ flag is shared by the
 * collision and lifetime paths so that a rocket explodes once.
 */
#include "minigames/shooting/rocket/RocketPrefabScript.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/shooting/rocket/BoxScript.h"
#include "minigames/shooting/rocket/MummySlip.h"
#include "minigames/shooting/rocket/RocketPlayer.h"
#include "shell/camera/CameraShake.h"

namespace minigames {

void RocketPrefabScript::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        // The push follows the right axis, so the rotation given at Instantiate decides the flight
        // direction.
        body->AddForce(glm::vec2(GetTransform().Right()) * ForcePower, engine::ForceMode2D::Impulse);
    }
    Invoke(&RocketPrefabScript::RemoveBullet, LifeTime);
}

void RocketPrefabScript::FixedUpdate() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        // Kept for Bounce, because by the time a collision is reported the physics step may
        // already have altered the body's velocity.
        oldVel = glm::vec3(body->Velocity(), 0.0f);
    }
}

void RocketPrefabScript::Explode() {
    // Set before anything else, so a second contact or the lifetime timer finds the rocket already
    // used up.
    spent_ = true;
    const glm::vec3 at = GetTransform().Position();
    if (ExplosionPrefab) {
        engine::Instantiate(ExplosionPrefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (HolePrefab) {
        engine::Instantiate(HolePrefab, at, GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

void RocketPrefabScript::RemoveBullet() {
    if (!spent_) {
        Explode();
    }
}

void RocketPrefabScript::Bounce(const engine::Collision2D& collision) {
    if (auto* wallSound = collision.gameObject->GetComponent<engine::AudioSource>()) {
        const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Laser1 : Laser2;
        if (clip) {
            wallSound->PlayOneShot(clip);
        }
    }
    // Without a contact there is no normal to reflect about, so velocity and rotation are left
    // alone.
    if (collision.ContactCount() == 0) {
        return;
    }
    const engine::ContactPoint2D& contact = collision.GetContact(0);
    if (Flash) {
        engine::Instantiate(Flash, glm::vec3(contact.point, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    const glm::vec2 before(oldVel);
    // Reverses the part of the velocity along the normal and keeps the rest. Flying at (3, -2)
    // into a floor with normal (0, 1), the dot product is -2 and the result is (3, 2).
    const glm::vec2 after = before - 2.0f * glm::dot(before, contact.normal) * contact.normal;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity(after);
    }
    // The rocket faces the way it now flies.
    if (glm::length(after) > 0.0f) {
        GetTransform().SetRotation(
            engine::QuaternionFromEuler({0.0f, 0.0f, glm::degrees(std::atan2(after.y, after.x))}));
    }
}

void RocketPrefabScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (spent_ || !collision.gameObject.IsValid()) {
        return;
    }
    engine::GameObject& other = *collision.gameObject;
    if (collision.CompareTag("Ground")) {
        Bounce(collision);
        return;
    }
    if (collision.CompareTag("Player")) {
        // The rocket is marked spent before the figure reacts to the damage.
        Explode();
        if (auto* figure = other.GetComponent<RocketPlayer>()) {
            figure->TakeDamage();
        }
        if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
            if (auto* shake = camera->GetComponent<shell::CameraShake>()) {
                shake->shakeDuration = kRocket.shake;
            }
        }
    } else if (collision.CompareTag("Ball") || collision.CompareTag("Button")) {
        Explode();
        if (auto* crate = other.GetComponent<BoxScript>()) {
            crate->RemoveMushroom();
        }
    } else if (collision.CompareTag("Line1")) {
        Explode();
        if (auto* mummy = other.GetComponent<MummySlip>()) {
            mummy->ActivParent();
        }
    } else if (collision.CompareTag("Line2")) {
        Explode();
    }
}

}  // namespace minigames
