/*
 * Releases target ships from this object's place for as long as it lives. Start fills the colour
 * list and launches the coroutine that does all later work.
 */
#include "minigames/shooting/sea/ShipSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/common/SharkScript.h"

namespace minigames {

void ShipSpawner::Start() {
    spawnWait = engine::Random::Range(MinValue, MaxValue);
    waveWait = engine::Random::Range(MinValue, MaxValue);
    Ships = {ShipRed, ShipBlue, ShipGreen, ShipYellow};
    StartCoroutine(SpawnWaves());
}

engine::Routine ShipSpawner::SpawnWaves() {
    co_await engine::WaitForSeconds(startWait);
    for (;;) {
        // The upper bound is exclusive, so the four colours are equally likely.
        const engine::Template& made =
            Ships[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Ships.size())))];
        spawnWait = engine::Random::Range(MinValue, MaxValue);
        waveWait = engine::Random::Range(MinValue, MaxValue);
        // An empty template skips the ship but keeps the waits.
        if (made) {
            engine::GameObject* ship =
                engine::Instantiate(made, GetTransform().Position(), GetTransform().Rotation());
            ship->SetName(made.name);
            if (auto* follower = ship->GetComponent<SharkScript>()) {
                follower->Path = Path;
            }
        }
        // Two waits of 0.6 to 1.5 s make gaps of 1.2 to 3 s, mostly near the middle.
        co_await engine::WaitForSeconds(spawnWait);
        co_await engine::WaitForSeconds(waveWait);
    }
}

}  // namespace minigames
