#pragma once

#include <functional>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "minigames/shooting/zombie/ZombieTuning.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// Zombies: a last-survivor round. Holes open in the ground on a fixed beat, ten in all, and each
// lets out a zombie that hunts the nearest figure. A zombie that touches a figure catches it: the
// figure is out, and a zombie of its seat takes its place (a person goes on playing it with the
// same stick, a bot becomes a bot zombie). Zombies never die. Every figure carries a vacuum that
// blows zombies back a little, while it walks (a bot's runs all round). The last figure left wins;
// there is no ending panel. The numbers are in ZombieTuning.h.
class ZombieGameController : public shell::LastSurvivorRound {
public:
    engine::Template GroundHole;
    std::vector<engine::ObjectRef> SpawnPosition;
    std::vector<engine::ObjectRef> Zombies;

    ZombieGameController() {
        UsesEndingCanvas = false;
        options.startGameDelay = kZombie.startGameDelay;
    }

    // One hole at a random spawn position, while the round runs.
    void SpawnAllZombie();
    // Calls `action` `invokeCount` times, `interval` seconds apart, the first at once.
    engine::Routine InvokeMethod(std::function<void()> action, float interval, int invokeCount);

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartGame() override;
    void OnGameOver() override;

private:
    engine::Routine SpawnFirstZombie();
    void OpenHole(int position);
};

}  // namespace minigames
