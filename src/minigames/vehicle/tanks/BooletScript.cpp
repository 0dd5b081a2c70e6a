/*
 * Sends a shot off along its own heading and settles what each contact does. Start sets the
 * velocity once; after that the trigger handler makes the explosion and goes by the tag of what
 * was hit, and `spent_` closes the shot to further contacts.
 */
#include "minigames/vehicle/tanks/BooletScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/vehicle/tanks/TankPlayer.h"

namespace minigames {

void BooletScript::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity(glm::vec2(GetTransform().Right()) * Speed);
    }
}

void BooletScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent_) {
        return;
    }
    engine::GameObject& object = other.GetGameObject();
    const glm::vec3 at = GetTransform().Position();
    if (ExplosionPrefab) {
        engine::Instantiate(ExplosionPrefab, at, glm::quat(1, 0, 0, 0));
    }
    if (object.CompareTag("Player")) {
        auto* tank = object.GetComponent<TankPlayer>();
        // The collider may belong to a child of the tank, so the parent is tried too, one level
        // up.
        if (tank == nullptr && object.GetTransform().Parent() != nullptr) {
            tank = object.GetTransform().Parent()->Owner().GetComponent<TankPlayer>();
        }
        // Team 0 means no team, so such a shot spares nobody.
        if (tank != nullptr && BulletTeamId != 0 && tank->TeamID == BulletTeamId) {
            // A team-mate: the shell is spent without harm or crater.
            spent_ = true;
            engine::Destroy(&GetGameObject());
            return;
        }
        if (tank != nullptr) {
            // The name goes in before the tank is destroyed, because the deathmatch's
            // TankDestroyed reads OtherName to find the killer's seat.
            tank->OtherName = Name();
            tank->DestroyTank();
        }
    } else if (object.CompareTag("Hazard")) {
        engine::Destroy(&object);
    }
    if (HolePrefab) {
        engine::Instantiate(HolePrefab, at, GetTransform().Rotation());
    }
    if (!object.CompareTag("car")) {
        spent_ = true;
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace minigames
