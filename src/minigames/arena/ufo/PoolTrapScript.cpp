#include "minigames/arena/ufo/PoolTrapScript.h"

#include "minigames/arena/ufo/UfoTuning.h"

namespace minigames {

void PoolTrapScript::TrapOn() {
    if (Anim.IsValid()) {
        Anim->Play("PoolTrapOn");
    }
    StartCoroutine(ColliderOn());
}

engine::Routine PoolTrapScript::ColliderOn() {
    co_await engine::WaitForSeconds(kUfo.armDelay);
    if (Col.IsValid()) {
        Col->SetEnabled(true);
    }
}

void PoolTrapScript::TrapOff() {
    if (Anim.IsValid()) {
        Anim->Play("PoolTrapOff");
    }
    ColliderOff();
}

void PoolTrapScript::ColliderOff() {
    // A trap that lit and went dark within its arming time must not arm afterwards.
    StopAllCoroutines();
    if (Col.IsValid()) {
        Col->SetEnabled(false);
    }
}

}  // namespace minigames
