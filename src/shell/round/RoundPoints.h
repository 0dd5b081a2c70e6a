#pragma once

#include <array>
#include <optional>
#include <vector>

#include "shell/seats/Seats.h"

namespace shell {

// What a finished round gives each seat: whether it won, and the points (0-3) written to its
// "RedNewCount" ... key. A seat left as nullopt keeps whatever its key holds.
struct RoundResult {
    bool tie = false;
    std::array<bool, kSeats> winners{};
    std::array<std::optional<int>, kSeats> points{};
};

// A timed round: the highest score in play wins (several may share it); all in-play scores at 0
// is a tie, which writes 0 everywhere even in a quick game. Places are written only when
// cupsMode is not 0. Seats not in play never win and get 0.
RoundResult TimedRoundPoints(const std::array<int, kSeats>& scores, const std::array<bool, kSeats>& inPlay,
                             int cupsMode);

// A team round, Red with Yellow against Blue with Green: every seat in play of the team with more
// goals wins. Points only in the two tournaments (cupsMode 1 or 3): 3 to the winning team's seats
// in play, 0 to every other seat; 0 to all four on a draw. A draw is a tie.
RoundResult TeamRoundPoints(int redGoals, int blueGoals, const std::array<bool, kSeats>& inPlay,
                            int cupsMode);

// A last-survivor round: the winner (none when the last figures went out together: a tie), the
// seats in the order they dropped out, and N, the number of seats that played.
RoundResult SurvivorRoundPoints(std::optional<int> winnerSeat, const std::vector<int>& droppedOut,
                                int playerCount, int cupsMode);

}  // namespace shell
