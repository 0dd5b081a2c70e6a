/*
 * Lets a fighter collect the item: the touched part leads up to its fighter, which gets the
 * effect, and then the item is removed.
 */
#include "minigames/shooting/ninja/NinjaGameItemScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "minigames/shooting/ninja/NinjaScript.h"
#include "minigames/shooting/ninja/NinjaTuning.h"

namespace minigames {

void NinjaGameItemScript::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& part = other.GetGameObject();
    if (IsFirstConnect || IsHandedBack() ||
        !(part.CompareTag("Finish2") || part.CompareTag("Finish3") || part.CompareTag("Chikken"))) {
        return;
    }
    auto* ninja = part.GetComponentInParent<NinjaScript>();
    // Returns before the flag is set, so a fighter already out does not use the item up.
    if (ninja == nullptr || ninja->IsOut()) {
        return;
    }
    // Set before the effect, because several parts of one ragdoll may touch the item in turn.
    IsFirstConnect = true;
    if (IsHealth) {
        ninja->AddHealth(kNinja.healthPack);
        ninja->HealthSound();
    } else if (IsShurikan) {
        ninja->SetShurikan();
    }
    RemoveMushroom();
}

}  // namespace minigames
