#pragma once

namespace engine {
class GameObject;
}

namespace shell {

class PauseScript;

// Builds a play scene's pause button (top right, "PauseButton") and its hidden panel under a
// canvas: "ResumeButton", "RestartButton", "MenuButton" and each seat's keyboard keys. The
// scene sets IsTournament on the returned component where a restart must end the sequence.
PauseScript* BuildPausePanel(engine::GameObject* canvas);

}  // namespace shell
