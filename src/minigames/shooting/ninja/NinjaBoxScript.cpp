/*
 * Ends a crate once, either by its own timer or by another object. Both ways go through TakeAway,
 * and whoever gets true from it must destroy the crate, since TakeAway only sets the flag and
 * stops the timer.
 */
#include "minigames/shooting/ninja/NinjaBoxScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/shooting/ninja/NinjaGameController.h"

namespace minigames {

void NinjaBoxScript::Start() {
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        Controller = camera->GetComponent<NinjaGameController>();
    }
    Invoke(&NinjaBoxScript::DestroyObject, LifeTime);
}

bool NinjaBoxScript::TakeAway() {
    if (gone_) {
        return false;
    }
    gone_ = true;
    CancelInvoke(&NinjaBoxScript::DestroyObject);
    return true;
}

void NinjaBoxScript::DestroyObject() {
    if (!TakeAway()) {
        return;
    }
    if (StarObject) {
        engine::Instantiate(StarObject, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
