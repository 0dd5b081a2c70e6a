/*
 * Start sets a single timer, and when it runs out the stars are made at the box's place before the
 * box is destroyed.
 */
#include "minigames/vehicle/tanks/BoxLifeTime.h"

#include "engine/core/GameObject.h"

namespace minigames {

void BoxLifeTime::Start() {
    Invoke(&BoxLifeTime::DestroyObject, LifeTime);
}

void BoxLifeTime::DestroyObject() {
    if (StarObject) {
        engine::Instantiate(StarObject, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
