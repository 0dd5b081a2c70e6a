#pragma once

namespace engine {
class GameObject;
}

namespace minigames {

class BumperCarGameController;
class BumperLightGameController;

// A seat's car on its track, named, tagged and coloured for its seat, with the bot's ball sensor.
engine::GameObject* MakeBumperCar(int seat);
// The pooled balls of the two rounds.
engine::GameObject* MakeMetalBall(BumperCarGameController& controller);
engine::GameObject* MakeLightBall(BumperLightGameController& controller);

}  // namespace minigames
