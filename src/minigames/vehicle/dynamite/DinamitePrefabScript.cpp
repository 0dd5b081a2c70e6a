/*
 * Steers the flying dynamite towards its target each frame and hands it over on the first valid
 * contact. DropDinamite fills in the target and thrower after creating it; the catch goes to the
 * struck player's ActivateDinamite, after which this object is destroyed.
 */
#include "minigames/vehicle/dynamite/DinamitePrefabScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/MoveTowards.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "minigames/vehicle/dynamite/DesertPlayerLevel2.h"

namespace minigames {

void DinamitePrefabScript::Update() {
    engine::GameObject* target = TargetTransform.Get();
    if (target == nullptr || caught_) {
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    // The target's position is read anew every frame and only x and y change, so the dynamite
    // keeps its depth.
    const glm::vec2 next = engine::MoveTowards(glm::vec2(here), glm::vec2(target->GetTransform().Position()),
                                               speed * engine::Time::DeltaTime());
    GetTransform().SetPosition({next, here.z});
}

void DinamitePrefabScript::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& struck = other.GetGameObject();
    if (caught_ || !struck.CompareTag("Player") || Thrower.Get() == &struck) {
        return;
    }
    auto* player = struck.GetComponent<DesertPlayerLevel2>();
    // A player already out cannot catch, so the dynamite flies on.
    if (player == nullptr || player->IsOut()) {
        return;
    }
    // One dynamite, one catch, even when it touches two players in one step.
    caught_ = true;
    player->ActivateDinamite();
    if (HitEffect) {
        engine::Instantiate(HitEffect, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
