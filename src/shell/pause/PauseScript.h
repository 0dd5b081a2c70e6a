#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

// The pause panel of a play scene. Pausing stops the game's clock (time scale 0) and silences both
// mixer groups (-80 dB); every way out puts back time scale 1 and exactly the levels the mixer had
// when the scene started. In a tournament or board game (IsTournament) a restart first throws the
// whole sequence away, so it starts over.
class PauseScript : public engine::Component {
public:
    // The scene's pause panel, for the window's Esc key.
    static engine::Ref<PauseScript> Instance;

    engine::ObjectRef PausePanel;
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

    // The 73 keys of a tournament and a board game in progress, in the order a restart deletes
    // them: totals, last points, the board, each pawn with its bonuses, the traps.
    static std::vector<std::string> SequenceKeys();

private:
    void RestoreSoundAndTime();

    bool paused_ = false;
};

}  // namespace shell
