/*
 * Filters what touches a body part before the subclass reacts. Collisions and triggers both end in
 * Touched, which checks cooldown, tag and name. The name is copied from the parent in Awake, and
 * the cooldown clock is moved on by the fighter, so a part must be in its Parts list to react at
 * all.
 */
#include "minigames/shooting/ninja/NinjaPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/shooting/ninja/NinjaScript.h"
#include "minigames/shooting/ninja/NinjaTuning.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void NinjaPart::Awake() {
    if (engine::Transform* parent = GetTransform().Parent()) {
        GetGameObject().SetName(parent->Owner().Name());
    }
}

void NinjaPart::Start() {
    if (!NinjaScript.IsValid()) {
        NinjaScript = GetComponentInParent<minigames::NinjaScript>();
    }
    if (NinjaScript.IsValid()) {
        NinjaScript->Parts.emplace_back(this);
    }
}

void NinjaPart::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Touched(collision.Tag(), collision.Name());
}

void NinjaPart::OnTriggerEnter2D(engine::Collider2D& other) {
    Touched(other.GetGameObject().Tag(), other.GetGameObject().Name());
}

void NinjaPart::Touched(const std::string& tag, const std::string& name) {
    // The clock starts at 0, so a new part also waits out one cooldown before its first reaction.
    if (Ignores() || DamageTimer < kNinja.partCooldown || !NinjaScript.IsValid() || NinjaScript->IsOut()) {
        return;
    }
    const bool hurts = tag == "Hazard" || tag == "Finish2" || tag == "Finish3";
    if (hurts && name != GetGameObject().Name()) {
        React(tag);
    }
    // A harmless touch gets here too. With a 0.5 s cooldown, brushing something harmless at 0.6 s
    // means a punch at 0.8 s is ignored.
    DamageTimer = 0.0f;
}

void NinjaPart::Star() {
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    // Sparks fly at most blows: a scene that pools them under the template's name hands one out
    // rather than making and destroying one each time.
    shell::ObjectPoller* pools = shell::ObjectPoller::Instance.Get();
    if (pools != nullptr && pools->poolDictionary.contains(StarPrefab.name)) {
        pools->SpawnFromPool(StarPrefab.name, GetTransform().Position(), upright);
    } else if (StarPrefab) {
        engine::Instantiate(StarPrefab, GetTransform().Position(), upright);
    }
}

}  // namespace minigames
