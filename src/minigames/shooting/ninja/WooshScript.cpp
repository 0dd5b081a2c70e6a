/*
 * Answers a touch on an arm or leg by its tag: a bare limb sparks, sounds and may lose health on
 * the shared NinjaScript, while a sword limb clangs or does nothing.
 */
#include "minigames/shooting/ninja/WooshScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "minigames/shooting/ninja/NinjaScript.h"
#include "minigames/shooting/ninja/NinjaTuning.h"

namespace minigames {

void WooshScript::Awake() {
    NinjaPart::Awake();
    if (!IsSword) {
        return;
    }
    // The sword takes the limb's name, so both read as one by name. IsSword has to be set before
    // Awake for this.
    for (engine::Transform* child : GetTransform().Children()) {
        if (child->Owner().Name() == "Sword") {
            child->Owner().SetName(GetGameObject().Name());
        }
    }
}

void WooshScript::Clang() {
    Star();
    if (Source.IsValid() && !SwordSounds.empty()) {
        Source->PlayOneShot(
            SwordSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SwordSounds.size())))]);
    }
}

void WooshScript::React(const std::string& tag) {
    minigames::NinjaScript& ninja = *NinjaScript;
    if (IsSword) {
        if (tag == "Hazard" || tag == "Finish3") {
            Clang();
        }
        // Leaves before the damage below; a kick against a sword limb passes without spark or
        // sound.
        return;
    }
    if (tag == "Hazard") {
        Star();
        ninja.HazardhSound();
        ninja.AddDamage(kNinja.hazardOnLimb);
    } else if (tag == "Finish2") {
        Star();
        ninja.Woosh();
    } else if (tag == "Finish3") {
        Star();
        ninja.PunchSound();
        ninja.AddDamage(kNinja.punch);
    }
}

}  // namespace minigames
