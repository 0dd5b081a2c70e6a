/*
 * Draws a random lifetime at the start and schedules RemoveMushroom with it. HandBack decides
 * there: if it returns false, neither the effect nor the destruction follows.
 */
#include "minigames/common/AmmoScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"

namespace minigames {

void AmmoScript::Start() {
    BoxLifeTime = engine::Random::Range(kShortestLife, kLongestLife);
    Invoke(&AmmoScript::RemoveMushroom, BoxLifeTime);
}

void AmmoScript::RemoveMushroom() {
    if (!HandBack()) {
        return;
    }
    if (DestroyEffect) {
        engine::Instantiate(DestroyEffect, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
