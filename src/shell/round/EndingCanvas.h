#pragma once

namespace engine {
class GameObject;
}

namespace shell {

class LastSurvivorRound;

// The ending canvas of a survivor round: once only bots are left it offers the people a button,
// named "EndGameRound", that places the bots still in play and ends the round. Built hidden under
// the round's canvas; the round shows it.
engine::GameObject* BuildEndingCanvas(engine::GameObject* canvas, LastSurvivorRound& round);

}  // namespace shell
