#pragma once

namespace engine {
class GameObject;
}

namespace shell {

class LastSurvivorRound;

// The panel a survivor round shows once only bots are left: a line saying so and the button
// named "EndGameRound" that ends the round on the spot.
engine::GameObject* BuildEndingCanvas(engine::GameObject* canvas, LastSurvivorRound& round);

}  // namespace shell
