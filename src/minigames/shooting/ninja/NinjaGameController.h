#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

class NinjaScript;

// Ninja: ragdoll fighters float until the start, then fall into the arena. Push your fighter's
// head with the stick; its arms punch (5), its legs kick (7, the torso shrugs kicks off), and a
// shuriken pack thrown by a pickup flies out in every direction (20 on the body, 15 on a limb).
// Health packs give 15, with no cap. In the second arena the arms are light sabers that block
// shurikens and punches. A fighter at 0 explodes; the last one standing wins.
class NinjaGameController : public shell::LastSurvivorRound {
public:
    bool IsLevel2 = false;
    engine::AudioClipPtr LightSaberSound;
    engine::Ref<NinjaScript> RedNinja;  // the Red seat's person, read for achievement 35
    int NinjaAchieveCount = 0;

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnSeatsChosen(const shell::SeatPlan& plan) override;
    void OnStartGame() override;
    void OnGameOver() override;
};

}  // namespace minigames
