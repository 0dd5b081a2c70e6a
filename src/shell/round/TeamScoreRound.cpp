/*
 * Counts the goals of two teams and mirrors them into any number of texts. AddGoal raises a count
 * and UpdateScore rewrites the texts. GameOver first closes the round to further goals, then turns
 * the counts into points and an outcome, and hands over to the end sequence last.
 */
#include "shell/round/TeamScoreRound.h"

#include <string>

#include "engine/core/Services.h"
#include "shell/round/RunReport.h"

namespace shell {

void TeamScoreRound::OnRoundSetUp() {
    ClockedRound::OnRoundSetUp();
    UpdateScore();
}

bool TeamScoreRound::AddGoal(int team) {
    if (!IsStart || IsGameOver || (team != kRedTeam && team != kBlueTeam)) {
        return false;
    }
    (team == kRedTeam ? RedGoals : BlueGoals) += 1;
    UpdateScore();
    return true;
}

void TeamScoreRound::UpdateScore() {
    // Each pair joins a list of texts to its team's count, so one loop serves both teams.
    for (const auto& [texts, goals] :
         {std::pair{&RedGoalsText, RedGoals}, std::pair{&BlueGoalsText, BlueGoals}}) {
        for (const engine::Ref<engine::Text>& text : *texts) {
            if (text.IsValid()) {
                text->SetText(std::to_string(goals));
            }
        }
    }
}

void TeamScoreRound::GameOver() {
    IsStart = false;
    IsGameOver = true;
    IsCups = engine::Settings::GetInt("IsCups");
    if (GameOverPanel.IsValid()) {
        GameOverPanel->SetActive(true);
    }
    StopMusic();
    SwitchOffControls();
    ApplyResult(TeamRoundPoints(RedGoals, BlueGoals, SeatsInPlay(), IsCups), "team");
    // Added after ApplyResult, since a SetOutcome call made later would drop this member.
    shell::RunReport::AddToOutcome("scores", std::array<int, 2>{RedGoals, BlueGoals});
    SetAllMoving(ActivePlayers, false);
    OnGameOver();
    EndSequence();
}

}  // namespace shell
