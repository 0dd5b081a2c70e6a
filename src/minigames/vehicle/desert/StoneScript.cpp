/*
 * Rolls a stone's pitch and tints in Awake and its size and launch impulse in Start; from then on
 * Update only matches the animation to the body's speed and lets the inherited Shrink do its work.
 */
#include "minigames/vehicle/desert/StoneScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace minigames {

void StoneScript::Awake() {
    if (Source.IsValid()) {
        Source->SetPitch(engine::Random::Range(kSnow.pitchLow, kSnow.pitchHigh));
    }
    const engine::Color tints[] = {Color1, Color2, Color3};
    for (const auto& sprite : Sprites) {
        if (sprite.IsValid()) {
            // Each sprite draws its own index, 0 to 2, so one stone can mix tints.
            sprite->SetColor(tints[engine::Random::Range(0, 3)]);
        }
    }
}

void StoneScript::Start() {
    RandomCount = engine::Random::Range(kSnow.sizeLow, kSnow.sizeHigh);
    GetTransform().SetLocalScale(glm::vec3(RandomCount));
    ForcePower = engine::Random::Range(kSnow.launchLow, kSnow.launchHigh);
    if (rb.IsValid()) {
        rb->AddForce(glm::vec2(GetTransform().Right()) * ForcePower, engine::ForceMode2D::Impulse);
    }
}

void StoneScript::Update() {
    if (Anim.IsValid()) {
        Anim->Play("StoneAnimation");
        if (Anim->Speed("StoneAnimation") > 0.0f && rb.IsValid()) {
            // A body moving at 6 units per second plays the roll at speed 2.
            Anim->SetSpeed("StoneAnimation", glm::length(rb->Velocity()) * kSnow.rollPerSpeed);
        }
    }
    Shrink();
}

}  // namespace minigames
