/*
 * Each enable starts a coroutine; the second wait counts from the first sound, so by default they
 * play at 0.1 and 0.45 seconds.
 */
#include "progression/rewards/OpenGiftSound.h"

#include "progression/rewards/RewardShow.h"

namespace progression {

void OpenGiftSound::OnEnable() {
    StartCoroutine(Whoosh());
}

engine::Routine OpenGiftSound::Whoosh() {
    co_await engine::WaitForSeconds(WaitTime1);
    RewardShow::Play(Source, WooshSound);
    co_await engine::WaitForSeconds(WaitTime2);
    RewardShow::Play(Source, WooshSound);
}

}  // namespace progression
