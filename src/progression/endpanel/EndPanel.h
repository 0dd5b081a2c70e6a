#pragma once

namespace engine {
class GameObject;
}

namespace progression {

class GameEndButtons;

enum class EndPanelMode {
    QuickGame,  // restart and menu buttons
    Tournament  // tournaments and the board game: the time bar and the decline button
};

// Builds a mini-game scene's end-of-round panel on its canvas, hidden; the round controller shows
// it (GetButtons for the quick game, GetCount otherwise) and the panel does the rest. The play
// counter is the one of the scene being built; a builder may change any field afterwards.
//   EndGame[0] = &progression::BuildEndPanel(canvas, EndPanelMode::QuickGame)->GetGameObject();
//   EndGame[1] = &progression::BuildEndPanel(canvas, EndPanelMode::Tournament)->GetGameObject();
GameEndButtons* BuildEndPanel(engine::GameObject* canvas, EndPanelMode mode);

}  // namespace progression
