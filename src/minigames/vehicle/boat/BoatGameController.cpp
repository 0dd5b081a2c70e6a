/*
 * Runs the race from the first frame to the placing. Boats write their distances into ColorCount,
 * LateUpdate copies them to the colour values, and GameOver ranks those copies. GameOver is
 * reached either from a boat that touches the finish or from Update when strokes stop coming, and
 * its guard lets only the first call through.
 */
#include "minigames/vehicle/boat/BoatGameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/vehicle/boat/BoatPlayer.h"
#include "minigames/vehicle/boat/BoatTuning.h"
#include "shell/round/RunReport.h"

namespace minigames {

BoatPlayer* BoatGameController::BoatOf(const engine::ObjectRef& figure) const {
    return figure.IsValid() ? figure->GetComponent<BoatPlayer>() : nullptr;
}

// IsMove gates both strokes and distance writes, so a boat that is switched off keeps its last
// distance in ColorCount.
void BoatGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* boat = figure.GetComponent<BoatPlayer>()) {
        boat->IsMove = moving;
    }
}

void BoatGameController::OnRoundSetUp() {
    const std::array<bool, shell::kSeats> inPlay = SeatsInPlay();
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // An empty seat gets the not-moved distance, which sorts it behind the boats that raced. A
        // zero here would make it the nearest to the finish and so a winner.
        ColorCount[static_cast<size_t>(seat)] = inPlay[seat] ? 0.0f : kBoat.notMoved;
    }
}

void BoatGameController::Update() {
    if (!IsStart || IsGameOver) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    RaceTime += dt;
    SinceStroke += dt;
    // The text is rebuilt only when the whole second changes. lastSecond_ starts at -1, so the
    // first running frame already shows 0.
    if (const int second = static_cast<int>(RaceTime); second != lastSecond_ && ClockText.IsValid()) {
        lastSecond_ = second;
        ClockText->SetText(std::to_string(second));
    }
    // BoatPlayer::Stroke resets this timer through StrokeMade, for bots as well as people.
    if (SinceStroke >= kBoat.idleAfter) {
        GameOver();
    }
}

void BoatGameController::LateUpdate() {
    // After the boats have written their distances this frame.
    RedValue = ColorCount[0];
    BlueValue = ColorCount[1];
    GreenValue = ColorCount[2];
    YellowValue = ColorCount[3];
    // The pills show how far each boat still has to go, whether or not it has stroked yet.
    for (const engine::ObjectRef& figure : ActivePlayers) {
        const BoatPlayer* boat = BoatOf(figure);
        if (boat == nullptr || boat->FinishLine == nullptr || boat->MyId < 0 || boat->MyId >= shell::kSeats) {
            continue;
        }
        // Measured from the positions, because ColorCount holds the not-moved value for a person
        // who has yet to stroke.
        const float left = boat->FinishLine->Position().x - boat->GetTransform().Position().x;
        if (const engine::Ref<engine::Text>& text = DistanceText[static_cast<size_t>(boat->MyId)];
            text.IsValid()) {
            // Rounded up so that 0.2 left still shows 1, and held at 0 once a boat is past the
            // line.
            text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left)))));
        }
    }
}

shell::RoundResult BoatGameController::Rank(const std::array<float, shell::kSeats>& distances, int boats,
                                            int cupsMode) {
    shell::RoundResult result;
    std::array<float, shell::kSeats> sorted = distances;
    std::sort(sorted.begin(), sorted.end());
    const int n = std::clamp(boats, 0, shell::kSeats);
    // Not moved is the largest distance, so the first n sorted entries all equal it only when no
    // boat in play has moved. With no boats the range is empty and the test is true, which also
    // gives a draw.
    if (std::all_of(sorted.begin(), sorted.begin() + n, [](float d) { return d == kBoat.notMoved; })) {
        result.tie = true;
        result.points.fill(0);
        return result;
    }
    const float best = sorted.front();
    std::array<bool, shell::kSeats> marked{};
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // Exact comparison works because best is a copy of one of these values. Boats level at the
        // front all win.
        if (distances[seat] == best) {
            result.winners[seat] = true;
            if (cupsMode != 0) {
                result.points[seat] = 3;
                marked[seat] = true;
            }
        }
    }
    if (cupsMode == 0) {
        return result;
    }
    // Gives the points to each matching seat that is still unmarked, so an earlier pass takes
    // precedence over a later one. Distances 1, 1, 3, 4 with four boats give 3, 3, 1, 0: the
    // second sorted value is also 1 and finds nobody left.
    auto pass = [&](auto matches, std::optional<int> points) {
        for (int seat = 0; seat < shell::kSeats; ++seat) {
            if (!marked[seat] && matches(distances[seat])) {
                marked[seat] = true;
                result.points[seat] = points;
            }
        }
    };
    // Must come before the place passes. With three boats at 2, 500 and 500, the second sorted
    // value is 500 and would otherwise earn both idle boats a point.
    pass([](float d) { return d == 0.0f || d == kBoat.notMoved; }, 0);
    pass([&](float d) { return d == sorted[1]; }, n == 2 ? 0 : n == 3 ? 1 : 2);
    pass([&](float d) { return d == sorted[2]; }, n == 3   ? std::optional<int>(0)
                                                  : n == 4 ? std::optional<int>(1)
                                                           : std::nullopt);
    pass([&](float d) { return d == sorted[3]; }, 0);
    return result;
}

void BoatGameController::GameOver() {
    if (IsGameOver) {
        return;
    }
    IsStart = false;
    IsGameOver = true;
    engine::SetActive(GameOverPanel, true);
    StopMusic();
    SwitchOffControls();
    IsCups = engine::Settings::GetInt("IsCups");
    // In seat order, as Rank needs them; only the TournamentArray copy is sorted. The values date
    // from the latest LateUpdate, so the seats are compared at the same moment.
    const std::array<float, shell::kSeats> distances = {RedValue, BlueValue, GreenValue, YellowValue};
    TournamentArray = distances;
    std::sort(TournamentArray.begin(), TournamentArray.end());
    const shell::RoundResult result = Rank(distances, static_cast<int>(ActivePlayers.size()), IsCups);
    IsRedWin = result.points[0].has_value();
    IsBlueWin = result.points[1].has_value();
    IsGreenWin = result.points[2].has_value();
    IsYellowWin = result.points[3].has_value();
    ApplyResult(result, "boat");
    nlohmann::ordered_json strokes = nlohmann::ordered_json::array();
    // One entry per seat, 0 where no boat sits, so the position in the list is the seat number.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        int made = 0;
        for (const engine::ObjectRef& figure : ActivePlayers) {
            if (const BoatPlayer* boat = BoatOf(figure); boat != nullptr && boat->MyId == seat) {
                made = boat->Strokes;
            }
        }
        strokes.push_back(made);
    }
    shell::RunReport::AddToOutcome("scores", strokes);
    SetAllMoving(ActivePlayers, false);
    EndSequence();
}

}  // namespace minigames
