/*
 * Lights the trap groups one at a time: first group 0, then random ones for as long as the scene
 * lasts.
 */
#include "minigames/arena/ufo/PoolTrapController.h"

#include "engine/core/Services.h"
#include "engine/platform/Assert.h"
#include "minigames/arena/ufo/PoolTrapGroupscript.h"
#include "minigames/arena/ufo/UfoTuning.h"

namespace minigames {

// Wave indexes GroupScript with 0 at first and then with a draw from 0 to size - 1, so an empty
// list has no valid index.
void PoolTrapController::CheckSceneData() const {
    ENGINE_ASSERT(!GroupScript.empty(), "PoolGame: the trap cycle has no trap groups");
}

void PoolTrapController::Start() {
    StartCoroutine(FirstHazard());
}

void PoolTrapController::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

engine::Routine PoolTrapController::Wave(int group) {
    const engine::Ref<PoolTrapGroupscript> lit = GroupScript[static_cast<size_t>(group)];
    if (lit.IsValid()) {
        lit->Activate();
    }
    lit_ = group;
    Play(HazardSound);
    co_await engine::WaitForSeconds(kUfo.hazardLength);
    if (lit.IsValid()) {
        lit->Deactivate();
    }
    lit_ = -1;
    Play(ResetSound);
    // The pause belongs to the wave, so a caller that awaits Wave starts the next one only after
    // the dark spell.
    co_await engine::WaitForSeconds(engine::Random::Range(kUfo.pauseLow, kUfo.pauseHigh));
}

engine::Routine PoolTrapController::FirstHazard() {
    co_await engine::WaitForSeconds(kUfo.firstHazard);
    co_await StartCoroutine(Wave(0));
    StartCoroutine(SpawnWaves());
}

engine::Routine PoolTrapController::SpawnWaves() {
    // One wave after another for as long as the scene lasts.
    for (;;) {
        // The draw ignores the last group, so the same one may light twice in a row.
        co_await StartCoroutine(Wave(engine::Random::Range(0, static_cast<int>(GroupScript.size()))));
    }
}

}  // namespace minigames
