/*
 * Carries a mini-game from scene start to end panel. Start either opens the tutorial or goes to
 * BeginRound, which switches the seats on, collects the figures in ActivePlayers and schedules
 * StartAnimation and StartGame. The round shape decides when play is over; it then calls
 * ApplyResult to show and store the outcome, and EndSequence to schedule the panel. IsStart and
 * IsGameOver are the flags that the base and the shapes share to know which phase the round is in.
 */
#include "shell/round/RoundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "shell/round/IRoundEndHook.h"
#include "shell/round/RunReport.h"

namespace shell {

namespace {

using engine::SetActive;

}  // namespace

void RoundController::Awake() {
    PlayerNumers = engine::Settings::GetInt("PlayerNumers");
    NeedBot = engine::Settings::GetInt("NeedBot");
}

void RoundController::Start() {
    // Anything but 1 (a damaged backup can hold any number) shows the tutorial, as on a first play.
    if (options.tutorialKey.empty() || engine::Settings::GetInt(options.tutorialKey) == 1) {
        BeginRound();
    } else {
        GameTutorial();
    }
}

void RoundController::GameTutorial() {
    IsTutorial = true;
    SetActive(TutorialPanel, true);
}

void RoundController::CloseTutorial() {
    // A second press on the button finds IsTutorial already false and does nothing.
    if (!IsTutorial) {
        return;
    }
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    } else if (auto* source = GetComponent<engine::AudioSource>(); source != nullptr && ButtonSound) {
        source->PlayOneShot(ButtonSound);
    }
    engine::Settings::SetInt(options.tutorialKey, 1);
    SetActive(TutorialPanel, false);
    IsTutorial = false;
    BeginRound();
}

void RoundController::BeginRound() {
    // The set-up can be reached from Start and from CloseTutorial; running it twice would schedule
    // the start signal and the start of play twice.
    if (begun_) {
        return;
    }
    begun_ = true;
    const SeatPlan plan = SeatFillRule(PlayerNumers, NeedBot);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (plan.human[seat]) {
            SetActive(Player[seat], true);
        }
        if (plan.bot[seat]) {
            if (options.botsAreSeparateFigures) {
                // AiPlayer has no entry for the first seat, so its index is one lower: the bot of
                // seat 3 is AiPlayer[2], and seat 0 is passed over.
                if (seat >= 1) {
                    SetActive(AiPlayer[seat - 1], true);
                }
            } else if (Player[seat].IsValid()) {
                Player[seat]->SetActive(true);
                SetBotFlag(*Player[seat], true);
            }
        }
        if (plan.control[seat]) {
            SetActive(JoystickObject[seat], true);
            SetActive(Buttons[seat], true);
        }
        if (plan.display[seat]) {
            SetActive(UIelements[seat], true);
            SetActive(SeatDisplays[seat], true);
        }
    }
    OnSeatsChosen(plan);
    Source = GetComponent<engine::AudioSource>();
    if (options.setSourceVolume && Source.IsValid()) {
        Source->SetVolume(0.8f);
    }
    ActivePlayers.clear();
    for (engine::GameObject* figure : engine::GameObject::FindGameObjectsWithTag("Player")) {
        ActivePlayers.emplace_back(figure);
    }
    // This must follow the filling of ActivePlayers: LastSurvivorRound copies the list here, and
    // an empty copy would end its round on the first running frame.
    OnRoundSetUp();
    Invoke(&RoundController::StartAnimation, options.startAnimationDelay);
    Invoke(&RoundController::StartGame, options.startGameDelay);
}

void RoundController::StartAnimation() {
    SetActive(TimerAnimation, true);
    if (Source.IsValid() && SoundGo) {
        Source->PlayOneShot(SoundGo);
    }
    OnStartSignal();
}

void RoundController::StartGame() {
    // A round can be ended before the start delay has run out; without this check the figures
    // would be set moving behind the end screens.
    if (IsGameOver) {
        return;
    }
    IsStart = true;
    SetAllMoving(ActivePlayers, true);
    OnStartGame();
    OnStartClock();
}

void RoundController::SetAllMoving(const std::vector<engine::ObjectRef>& figures, bool moving) {
    for (const engine::ObjectRef& figure : figures) {
        // ActivePlayers is not thinned during the round, so it still lists figures that have been
        // destroyed. Its size therefore remains the number that started, which SurvivorRoundPoints
        // needs as N.
        if (figure.IsValid()) {
            SetMoving(*figure, moving);
        }
    }
}

void RoundController::StopMusic() {
    SetActive(BGMusic, false);
}

void RoundController::SwitchOffControls() {
    if (!options.switchOffControlsAtEnd) {
        return;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        SetActive(JoystickObject[seat], false);
        SetActive(Buttons[seat], false);
    }
}

std::array<bool, kSeats> RoundController::SeatsInPlay() const {
    std::array<bool, kSeats> inPlay{};
    for (const engine::ObjectRef& figure : ActivePlayers) {
        if (figure.IsValid()) {
            // A figure whose name belongs to no seat gives a negative number and must not be used
            // as an index.
            if (const int seat = SeatOfFigureName(figure->Name()); seat >= 0) {
                inPlay[seat] = true;
            }
        }
    }
    return inPlay;
}

void RoundController::PlayWinSound() {
    if (Source.IsValid()) {
        Source->SetPitch(0.9f);
        if (WinSound) {
            Source->PlayOneShot(WinSound);
        }
    }
}

// The caller has to set IsCups first, as it is reported here as the mode. Winners are shown
// whether or not they have points, because a quick game can have a winner with no points at all.
void RoundController::ApplyResult(const RoundResult& result, const char* shape) {
    IsTie = result.tie;
    if (result.tie) {
        SetActive(GameOverTie, true);
    } else {
        PlayWinSound();
    }
    nlohmann::ordered_json winners = nlohmann::ordered_json::array();
    nlohmann::ordered_json points = nlohmann::ordered_json::object();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (result.winners[seat]) {
            SetActive(WinObject[seat], true);
            winners.push_back(std::string(kSeatColours[seat]));
        }
        // This tests whether a value is present, not whether it is above zero: a 0 is written and
        // overwrites the points of the round before, while nullopt leaves the key alone.
        if (result.points[seat] && options.writeRoundPoints) {
            engine::Settings::SetInt(ColourKey(seat, "NewCount"), *result.points[seat]);
            points[std::string(kSeatColours[seat])] = *result.points[seat];
        }
    }
    shell::RunReport::SetOutcome({{"scene", engine::SceneManager::ActiveSceneName()},
                                  {"shape", shape},
                                  {"tie", result.tie},
                                  {"winners", winners},
                                  {"points", points},
                                  {"mode", IsCups}});
}

void RoundController::EndSequence() {
    // The setting is read afresh here, so the choice of panel does not depend on the IsCups
    // member.
    if (options.alwaysQuickGamePanel || engine::Settings::GetInt("IsCups") == 0) {
        Invoke(&RoundController::GetButtons, 2.0f);
    } else {
        Invoke(&RoundController::GetCount, options.modesPanelDelay);
    }
    if (SA.IsValid()) {
        if (auto* hook = SA->GetComponent<IRoundEndHook>()) {
            // The hook is called at once, while the end panel is still waiting for its delay.
            hook->ShowInter();
        }
    }
}

void RoundController::GetButtons() {
    HideWinnersBehindPanel();
    SetActive(EndGame[0], true);
}

void RoundController::GetCount() {
    HideWinnersBehindPanel();
    SetActive(EndGame[1], true);
}

void RoundController::HideWinnersBehindPanel() {
    // They have had their seconds; left on, their badges, names and the banner peek out around
    // the panel.
    for (const engine::ObjectRef& display : WinObject) {
        SetActive(display, false);
    }
    SetActive(GameOverPanel, false);
    SetActive(GameOverTie, false);
}

void RoundController::MainMenuButton() {
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
    engine::SceneManager::LoadScene(1);
}

void RoundController::RestartButton() {
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneIndex());
}

}  // namespace shell
