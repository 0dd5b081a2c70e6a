/*
 * Turns a crate at its start and later breaks it, at once or after the TNT fuse. Both
 * RemoveMushroom and the trigger handler end in DestroyBox, where the effect is made and the
 * object destroyed.
 */
#include "minigames/shooting/rocket/BoxScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "minigames/shooting/rocket/RocketTuning.h"

namespace minigames {

void BoxScript::Start() {
    // Must stay within 1 to 4, as it indexes the four turns less one: 3 picks 180 degrees.
    RandomRotation = engine::Random::Range(1, 5);
    const float turns[] = {90.0f, -90.0f, 180.0f, 0.0f};
    GetTransform().SetRotation(
        engine::QuaternionFromEuler({0.0f, 0.0f, turns[static_cast<size_t>(RandomRotation - 1)]}));
}

void BoxScript::RemoveMushroom() {
    if (IsTNT) {
        if (Anim.IsValid()) {
            Anim->Restart("TNTanimation");
        }
        Invoke(&BoxScript::DestroyBox, kRocket.tntFuse);
        return;
    }
    DestroyBox();
}

void BoxScript::DestroyBox() {
    // A refused hand-back ends the call before a second effect can appear.
    if (!HandBack()) {
        return;
    }
    if (DestroyEffect) {
        engine::Instantiate(DestroyEffect, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

void BoxScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject().CompareTag("Finish")) {
        DestroyBox();
    }
}

}  // namespace minigames
