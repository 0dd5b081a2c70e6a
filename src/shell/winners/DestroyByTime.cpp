/*
 * Waits in a coroutine and reads IsPool only once LifeTime is over, so a change made meanwhile
 * still counts.
 */
#include "shell/winners/DestroyByTime.h"

#include "engine/core/Objects.h"

namespace shell {

void DestroyByTime::OnEnable() {
    StartCoroutine(LiveOut());
}

engine::Routine DestroyByTime::LiveOut() {
    co_await engine::WaitForSeconds(LifeTime);
    if (IsPool) {
        GetGameObject().SetActive(false);
    } else {
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace shell
