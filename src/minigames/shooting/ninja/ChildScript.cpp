/*
 * Handles a bolt reaching a crate: it claims the crate, spawns the two effects and destroys it.
 * The bolt itself is left to fly on.
 */
#include "minigames/shooting/ninja/ChildScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "minigames/shooting/ninja/NinjaBoxScript.h"

namespace minigames {

void ChildScript::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& box = other.GetGameObject();
    if (!box.CompareTag("Box") || box.IsDestroying()) {
        return;
    }
    // Two bolts can reach one crate in the same step; it blows up once.
    if (auto* timed = box.GetComponent<NinjaBoxScript>(); timed != nullptr && !timed->TakeAway()) {
        return;
    }
    if (RocketPrefabPrefab) {
        engine::Instantiate(RocketPrefabPrefab, GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (SparkPrefab) {
        engine::Instantiate(SparkPrefab, box.GetTransform().Position(), box.GetTransform().Rotation());
    }
    engine::Destroy(&box);
}

}  // namespace minigames
