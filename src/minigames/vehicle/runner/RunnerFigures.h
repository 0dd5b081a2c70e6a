#pragma once

namespace engine {
class GameObject;
}

namespace minigames {

class RunGameController;

// The physics layers of the run: the runners (which pass each other, and which the bots' rays do
// not see) and what no ray sees: the kill zones beyond the course and behind the screen, the pads
// and the finish line (a bot judges the obstacles, not the void or the flat marks on the way).
inline constexpr int kRunnerLayer = 12;
inline constexpr int kRunnerUnseenLayer = 2;

// A seat's runner, named, tagged and coloured for its seat, with its afterimage, dust, remains and
// finish stars; its two animations ("StayAnim", "RunAnimation") join the controller's Anim list.
engine::GameObject* MakeRunner(int seat, RunGameController& controller);

}  // namespace minigames
