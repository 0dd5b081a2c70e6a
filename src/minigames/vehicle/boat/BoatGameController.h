#pragma once

#include <array>

#include "engine/ui/Text.h"
#include "shell/round/RoundController.h"

namespace minigames {

class BoatPlayer;

// The boat race: every seat paddles a boat toward the finish, one stroke per button press and at
// most one per 0.51 s; bots stroke on random timers. The first boat to touch the finish ends the
// race, and the seats are placed by the distance each boat still had to go: 3/2/1/0 with four
// boats, 3/1/0 with three, 3/0 with two. A person who never strokes counts as not moved (500) and
// gets 0; with no boat in play moved it is a draw. When nobody has stroked for 15 s the race ends
// where the boats are. The numbers are in BoatTuning.h.
class BoatGameController : public shell::RoundController {
public:
    std::array<float, shell::kSeats> ColorCount{};  // distance left by seat
    float RedValue = 0.0f, BlueValue = 0.0f, GreenValue = 0.0f, YellowValue = 0.0f;
    std::array<float, shell::kSeats> TournamentArray{};
    bool IsRedWin = false, IsBlueWin = false, IsGreenWin = false, IsYellowWin = false;
    std::array<engine::Ref<engine::Text>, shell::kSeats> DistanceText;
    engine::Ref<engine::Text> ClockText;
    float RaceTime = 0.0f;
    float SinceStroke = 0.0f;

    void Update() override;
    void LateUpdate() override;

    void GameOver();
    // A boat made a stroke: the race is alive.
    void StrokeMade() { SinceStroke = 0.0f; }

    // The places by distance left, `boats` in play: the winners at the smallest distance, then the
    // four passes of the ranking. All in-play distances at "not moved" is a draw.
    static shell::RoundResult Rank(const std::array<float, shell::kSeats>& distances, int boats,
                                   int cupsMode);

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnRoundSetUp() override;

private:
    BoatPlayer* BoatOf(const engine::ObjectRef& figure) const;
    int lastSecond_ = -1;
};

}  // namespace minigames
