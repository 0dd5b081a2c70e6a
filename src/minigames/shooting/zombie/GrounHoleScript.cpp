/*
 * Plays out the life of a hole as a chain of delayed calls, Start, Release, Close and Remove, in
 * which each step books the next, so dropping one Invoke would leave the hole in place.
 */
#include "minigames/shooting/zombie/GrounHoleScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/shooting/zombie/ZombieTuning.h"

namespace minigames {

void GrounHoleScript::Start() {
    if (Anim.IsValid()) {
        Anim->Restart("GroundHoleStartAnimation");
    }
    Invoke(&GrounHoleScript::Release, kZombie.zombieAfter);
}

void GrounHoleScript::Release() {
    // Without a prefab no zombie comes, but the hole still closes.
    if (ZombiePrefab) {
        engine::Instantiate(ZombiePrefab, GetTransform().Position(),
                            engine::QuaternionFromEuler({0.0f, 0.0f, engine::Random::Range(0.0f, 359.0f)}));
    }
    Invoke(&GrounHoleScript::Close, kZombie.holeCloseAfter);
}

void GrounHoleScript::Close() {
    if (Anim.IsValid()) {
        Anim->Restart("GroundHoleEndAnimation");
    }
    Invoke(&GrounHoleScript::Remove, kZombie.holeGoneAfter);
}

void GrounHoleScript::Remove() {
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
