#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/round/RoundPoints.h"
#include "shell/seats/Seats.h"

namespace shell {

// How a game's round differs from the common skeleton. A controller sets these in its
// constructor or its scene builder; everything else is shared.
struct RoundOptions {
    float startAnimationDelay = 0.5f;
    float startGameDelay = 1.2f;
    // Bots are separate figures (AiPlayer entry seat - 1), or the seat's own figure with its bot
    // flag set (SetBotFlag).
    bool botsAreSeparateFigures = true;
    // Timed and team rounds play their sounds at 0.8; survivor rounds keep the scene's volume.
    bool setSourceVolume = true;
    // The settings key of the game's tutorial flag ("BasketTutorial"): until the panel has been
    // closed once (the key holds 1), the round waits behind it. Empty: no tutorial.
    std::string tutorialKey{};
    // The sticks and buttons go off when the round ends; games whose figures keep turning in
    // place afterwards (the tanks) leave them on.
    bool switchOffControlsAtEnd = true;
    // A timed round that writes no round points in any mode (the tank deathmatch) and always
    // ends on the quick game's panel.
    bool writeRoundPoints = true;
    bool alwaysQuickGamePanel = false;
    // A timed round without a time limit ends only by the game's own rule (first to five
    // points): no clock runs and none is shown.
    bool timeLimit = true;
    // Seconds from the end to the tournament's and the board game's end panel (the quick game's
    // comes after 2 s).
    float modesPanelDelay = 3.0f;
};

// The skeleton every mini-game controller stands on: it switches the seats on, gives the start
// signal, lets the figures move, and at the end shows the winners, writes the round points and
// opens the end panel. The shapes (TimedScoreRound, LastSurvivorRound) add the scoring; a game
// derives from a shape and implements the hooks under "protected".
class RoundController : public engine::Component {
public:
    // Scene data.
    std::array<engine::ObjectRef, kSeats> Player;
    std::array<engine::ObjectRef, kSeats - 1> AiPlayer;
    std::array<engine::ObjectRef, kSeats> JoystickObject;
    std::array<engine::ObjectRef, kSeats> Buttons;  // one-button games switch these on instead
    std::array<engine::ObjectRef, kSeats> UIelements;
    // A second display per seat (shells, lives), switched on with UIelements.
    std::array<engine::ObjectRef, kSeats> SeatDisplays;
    std::array<engine::ObjectRef, kSeats> WinObject;
    engine::ObjectRef GameOverPanel;
    engine::ObjectRef GameOverTie;
    engine::ObjectRef BGMusic;
    engine::ObjectRef TimerAnimation;
    engine::ObjectRef TutorialPanel;
    std::array<engine::ObjectRef, 2> EndGame;  // 0: the quick game's end panel, 1: the modes'
    engine::ObjectRef SA;                      // the object of the end-of-round hook
    engine::AudioClipPtr SoundGo;
    engine::AudioClipPtr WinSound;
    engine::AudioClipPtr ButtonSound;
    RoundOptions options;

    // State.
    int PlayerNumers = 0;
    int NeedBot = 0;
    int IsCups = 0;
    engine::Ref<engine::AudioSource> Source;
    std::vector<engine::ObjectRef> ActivePlayers;
    bool IsStart = false;
    bool IsGameOver = false;
    bool IsTie = false;
    bool IsTutorial = false;

    void Awake() final;
    void Start() final;

    // The set-up, run when the scene starts (or when a tutorial closes).
    void BeginRound();
    // The tutorial panel, and its button, which lets the round begin and never shows it again.
    void GameTutorial();
    void CloseTutorial();
    void StartAnimation();
    void StartGame();
    void GetButtons();
    void GetCount();
    void HideWinnersBehindPanel();
    void MainMenuButton();
    void RestartButton();

    // The seats that play this round (by the figure names in ActivePlayers).
    std::array<bool, kSeats> SeatsInPlay() const;

protected:
    // The hooks a game implements. Required: the game's movement flag (IsMove, IsSMove ...) on
    // one figure; the skeleton sets it on every figure in play at the start and clears it at the
    // end.
    virtual void SetMoving(engine::GameObject& figure, bool moving) = 0;
    // Games whose bots are their seat's own figure (options.botsAreSeparateFigures false) set
    // the figure's bot flag here; it runs before the figure's Start.
    virtual void SetBotFlag(engine::GameObject& figure, bool bot) {
        (void)figure;
        (void)bot;
    }
    // At the start signal's end (1.2 s), after the figures may move: switch the spawners on.
    virtual void OnStartGame() {}
    // When the start signal shows (0.5 s): props that come up during the count, before play.
    virtual void OnStartSignal() {}
    // Once the seat table has switched the seats on: the game's own per-seat props (doors, lights).
    virtual void OnSeatsChosen(const SeatPlan& plan) { (void)plan; }

    // The round shapes' own steps; a game does not replace them.
    virtual void OnRoundSetUp() {}
    virtual void OnStartClock() {}

    void SwitchOffControls();
    void StopMusic();
    void SetAllMoving(const std::vector<engine::ObjectRef>& figures, bool moving);
    void PlayWinSound();
    // Writes the points, shows the winners or the tie display, and reports the outcome.
    void ApplyResult(const RoundResult& result, const char* shape);
    // The hand-over: the end panel after 2 s (quick game) or 3 s, and the end-of-round hook. A
    // game that leads on by itself replaces it.
    virtual void EndSequence();

private:
    bool begun_ = false;
};

}  // namespace shell
