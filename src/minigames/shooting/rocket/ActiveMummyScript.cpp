/*
 * Reacts once as something enters the mummy's trigger, choosing by tag between a figure to hurt
 * and a crate to break.
 */
#include "minigames/shooting/rocket/ActiveMummyScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/shooting/rocket/BoxScript.h"
#include "minigames/shooting/rocket/RocketPlayer.h"

namespace minigames {

void ActiveMummyScript::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag("Player")) {
        if (auto* figure = object.GetComponent<RocketPlayer>(); figure != nullptr && IsSpin) {
            figure->TakeDamage();
        }
    } else if (object.CompareTag("Button")) {
        // IsSpin guards the damage alone; a crate with a BoxScript is broken either way.
        if (auto* crate = object.GetComponent<BoxScript>()) {
            crate->RemoveMushroom();
        }
    }
}

}  // namespace minigames
