#pragma once

namespace engine {
class GameObject;
}

namespace modes {

class BoardGameController;

// A seat's bag button beside its turn die and the bag panel it opens: one slot button per kind
// held, each with its count.
void BuildBagPanel(engine::GameObject* canvas, BoardGameController& board, int seat);

}  // namespace modes
