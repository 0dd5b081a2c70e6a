#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

class CannonScript;

// The survivor sea battle: each seat steers a ship round the bay with its stick while the shore
// cannons turn toward the nearest ship, light their fuse and fire a shell or a shell that leaves
// a sea mine where it lands. Mines creep toward the nearest ship and blow up after 7 s. A ship
// that a shell or a mine touches sinks and its seat is out; sharks and a passing ship only push.
// The last ship afloat wins; the last two sinking together is a tie. The numbers are in
// SeaTuning.h.
class SeaBattle2GameController : public shell::LastSurvivorRound {
public:
    std::vector<engine::Ref<CannonScript>> Cannons;

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartGame() override;
    void OnGameOver() override;
};

}  // namespace minigames
