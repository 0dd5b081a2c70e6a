/*
 * Runs the round from the first camera move to the result. MoveCamera starts the scrolling after a
 * delay, Update then carries the camera along the course, and the runners report themselves by
 * name through AddNameWinner and AddNameLuser. The round ends in AddNameWinner at the first
 * finisher of a quick game, or else in Update once enough runners are done; IsGameOver is set
 * before GameOver is called, so that it runs once. GameOver turns the two name lists and the last
 * runner into the result.
 */
#include "minigames/vehicle/runner/RunGameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/runner/FreeParallax.h"
#include "minigames/vehicle/runner/PlayerScript.h"
#include "minigames/vehicle/runner/RunnerTuning.h"
#include "shell/round/RunReport.h"

namespace minigames {

RunGameController::RunGameController() {
    options.botsAreSeparateFigures = false;
    options.setSourceVolume = false;
    // The end panel follows after 2 s in every mode.
    options.modesPanelDelay = kRunner.endPanelDelay;
}

void RunGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* runner = figure.GetComponent<PlayerScript>()) {
        runner->IsSMove = moving;
    }
}

void RunGameController::SetBotFlag(engine::GameObject& figure, bool bot) {
    if (auto* runner = figure.GetComponent<PlayerScript>()) {
        runner->IsAIPlayer = bot;
    }
}

void RunGameController::OnSeatsChosen(const shell::SeatPlan& plan) {
    (void)plan;
    GetTransform().SetPosition(StartPos);
    // A copy, because GameOver drops destroyed animations from AnimList while Anim stays whole.
    AnimList = Anim;
    PlayAll(AnimList, "StayAnim");
}

void RunGameController::OnRoundSetUp() {
    Players = ActivePlayers;
    ListNumber = static_cast<int>(Players.size());
    // startCount keeps the number of starters, against which Update counts the runners that are
    // done, while Players and ListNumber shrink.
    startCount = ListNumber;
    Invoke(&RunGameController::MoveCamera, kRunner.startCameraDelay);
}

void RunGameController::OnStartGame() {
    engine::SetActive(StartLaval, false);
    PlayAll(Anim, "RunAnimation");
}

void RunGameController::PlayAll(const std::vector<engine::Ref<engine::Animation>>& animations,
                                const char* clip) {
    for (const engine::Ref<engine::Animation>& animation : animations) {
        if (animation.IsValid()) {
            animation->Play(clip);
        }
    }
}

void RunGameController::MoveCamera() {
    // The round may be over before the delay has run out; scrolling must not start then.
    if (IsGameOver) {
        return;
    }
    IsScrolling = true;
    for (const engine::Ref<FreeParallax>& layer : FP) {
        if (layer.IsValid()) {
            layer->Speed = BGspeed;
        }
        // Lowered for an empty entry too, so a layer's speed depends on its place in FP: BGspeed,
        // one step less, two steps less. BGspeed itself is used up, so a second call would go on
        // from the lowered value.
        BGspeed -= kRunner.backdropStep;
    }
}

void RunGameController::StopBackdrop() {
    for (const engine::Ref<FreeParallax>& layer : FP) {
        if (layer.IsValid()) {
            layer->Speed = 0.0f;
        }
    }
}

// The name is the key to a runner, so two runners of the same name would count as one.
bool RunGameController::Reported(const std::string& name) const {
    return std::find(NamesWinner.begin(), NamesWinner.end(), name) != NamesWinner.end() ||
           std::find(NamesLuser.begin(), NamesLuser.end(), name) != NamesLuser.end();
}

std::vector<engine::ObjectRef> RunGameController::StillRunning() const {
    std::vector<engine::ObjectRef> running;
    for (const engine::ObjectRef& figure : Players) {
        // A runner that has just reported may still be a valid object, so both tests are needed.
        if (figure.IsValid() && !Reported(figure->Name())) {
            running.push_back(figure);
        }
    }
    return running;
}

void RunGameController::Update() {
    if (!IsScrolling) {
        return;
    }
    std::erase_if(Players, [](const engine::ObjectRef& figure) { return !figure.IsValid(); });
    ListNumber = static_cast<int>(StillRunning().size());
    glm::vec3 at = GetTransform().Position();
    // The last step may carry the camera past EndPos by up to one frame's move; the next Update
    // then sets it exactly there.
    if (at.x < EndPos.x) {
        at += GetTransform().Right() * Movespeed * engine::Time::DeltaTime();
        GetTransform().SetPosition(at);
    } else {
        GetTransform().SetPosition(EndPos);
        StopBackdrop();
    }
    if (IsGameOver) {
        return;
    }
    // Two runners done in one step must not carry the count past the end unnoticed.
    if (TournamentPlayerCount + 1 >= startCount || ListNumber <= 1) {
        // With four starters the third report ends a tournament round, as 3 + 1 >= 4. In a quick
        // game TournamentPlayerCount stays 0, so there the number of runners left decides.
        IsGameOver = true;
        IsStart = false;
        IsScrolling = false;
        StopBackdrop();
        GameOver();
    }
}

void RunGameController::AddNameLuser(const std::string& name) {
    if (Reported(name)) {
        return;
    }
    NamesLuser.push_back(name);
    if (engine::Settings::GetInt("IsCups") != 0) {
        ++TournamentPlayerCount;
    }
}

void RunGameController::AddNameWinner(const std::string& name) {
    if (Reported(name)) {
        return;
    }
    // Listed before GameOver runs, since the result is worked out from the lists. A second
    // finisher in a quick game is still listed, but the round has already been settled.
    NamesWinner.push_back(name);
    if (engine::Settings::GetInt("IsCups") == 0) {
        if (!IsGameOver) {
            IsGameOver = true;
            IsStart = false;
            IsScrolling = false;
            StopBackdrop();
            GameOver();
        }
    } else {
        ++TournamentPlayerCount;
    }
}

void RunGameController::GameOver() {
    IsCups = engine::Settings::GetInt("IsCups");
    engine::SetActive(GameOverPanel, true);
    StopMusic();
    SwitchOffControls();
    std::erase_if(AnimList,
                  [](const engine::Ref<engine::Animation>& animation) { return !animation.IsValid(); });
    PlayAll(AnimList, "StayAnim");
    const std::vector<engine::ObjectRef> running = StillRunning();
    SetAllMoving(running, false);

    shell::RoundResult result;
    // Marks with 1 the seats that crossed the line; it goes into the report as "scores", apart
    // from the points.
    std::array<int, shell::kSeats> finished{};
    for (const std::string& name : NamesWinner) {
        if (const int seat = shell::SeatOfFigureName(name); seat >= 0) {
            result.winners[static_cast<size_t>(seat)] = true;
            finished[static_cast<size_t>(seat)] = 1;
        }
    }
    // The seat of the only runner still on the course, or -1 when none or several are left.
    const int left = running.size() == 1 ? shell::SeatOfFigureName(running.front()->Name()) : -1;
    if (IsCups == 0) {
        if (NamesWinner.empty() && left >= 0) {
            result.winners[static_cast<size_t>(left)] = true;
        }
        result.tie = NamesWinner.empty() && left < 0;
    } else {
        for (int seat = 0; seat < shell::kSeats; ++seat) {
            if (result.winners[static_cast<size_t>(seat)]) {
                result.points[static_cast<size_t>(seat)] = 3;
            }
        }
        // If the first of four runners finishes and the second and third fall in turn, they get 3,
        // 0 and 1. LuserScore then stands at 2, which goes to the fourth if it is still running.
        LuserScore = 0;
        for (const std::string& name : NamesLuser) {
            // The points are optional values, so the test asks whether the seat has a score at
            // all; a 0 already given counts as one.
            if (const int seat = shell::SeatOfFigureName(name);
                seat >= 0 && !result.points[static_cast<size_t>(seat)]) {
                result.points[static_cast<size_t>(seat)] = LuserScore;
            }
            ++LuserScore;
        }
        if (left >= 0) {
            if (NamesWinner.empty()) {
                result.winners[static_cast<size_t>(left)] = true;
                result.points[static_cast<size_t>(left)] = 3;
            } else {
                result.points[static_cast<size_t>(left)] = LuserScore;
            }
        }
        // Everybody fell and nobody is left: a draw, 0 for all.
        if (NamesWinner.empty() && left < 0) {
            result.tie = true;
            result.points.fill(0);
        }
    }
    // The flags stand in seat order, so an entry's place must match its seat number. A flag is
    // true when its seat has points, even 0.
    bool* settled[shell::kSeats] = {&IsRedTrue, &IsBlueTrue, &IsGreenTrue, &IsYellowTrue};
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        *settled[seat] = result.points[static_cast<size_t>(seat)].has_value();
    }
    ApplyResult(result, "runner");
    shell::RunReport::AddToOutcome("scores", finished);
    EndSequence();
}

}  // namespace minigames
