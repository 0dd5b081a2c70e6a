#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

// The pause panel of a play scene. Pausing stops the game's clock (time scale 0) and silences both
// mixer groups (-80 dB); every way out puts back time scale 1 and exactly the levels the mixer had
// when the scene started. A restart replays the scene; inside a tournament or a board game it keeps
// the standings and the board, and only a restart of the board scene itself wipes the board.
class PauseScript : public engine::Component {
public:
    // The scene's pause panel, for the window's Esc key.
    static engine::Ref<PauseScript> Instance;

    engine::ObjectRef PausePanel;
    // A scene that can stand in a tournament: restarted outside one, it drops stale tournament points.
    bool IsTournament = false;
    float SoundVolumeFromMixer = 0.0f;
    float MusicVolumeFromMixer = 0.0f;

    void Awake() override;
    void Start() override;

    void PauseGame();
    void ResumeGame();
    void MainMenuButton();
    void RestartButton();
    // Esc: pauses a running game and resumes a paused one.
    void TogglePause();
    bool IsPaused() const { return paused_; }

    // The totals and last points of a tournament ("RedPlayerCount" ..., "RedNewCount" ...).
    static std::vector<std::string> TournamentKeys();
    // The 65 keys of a board game in progress, in the order the board's restart deletes them: the
    // board, each pawn with its bonuses, the traps.
    static std::vector<std::string> BoardKeys();
    static bool IsBoardScene(std::string_view scene);

private:
    void RestoreSoundAndTime();

    bool paused_ = false;
};

}  // namespace shell
