/*
 * Turns the raw outcome of a round into winners and points per seat, without touching settings or
 * scene objects. The three functions serve timed, team and survivor rounds and share one
 * convention: an empty entry in points means that nothing is to be written, which differs from a
 * 0. RoundController::ApplyResult acts on that difference.
 */
#include "shell/round/RoundPoints.h"

#include <algorithm>
#include <functional>

namespace shell {

RoundResult TimedRoundPoints(const std::array<int, kSeats>& scores, const std::array<bool, kSeats>& inPlay,
                             int cupsMode) {
    RoundResult result;
    std::vector<int> sorted;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (inPlay[seat]) {
            sorted.push_back(scores[seat]);
        }
    }
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const int n = static_cast<int>(sorted.size());
    // all_of is true for an empty list, so a round with no seat in play also ends here as a tie,
    // and front() below has an element to return.
    if (std::all_of(sorted.begin(), sorted.end(), [](int score) { return score == 0; })) {
        result.tie = true;
        result.points.fill(0);
        return result;
    }
    const int best = sorted.front();
    for (int seat = 0; seat < kSeats; ++seat) {
        result.winners[seat] = inPlay[seat] && scores[seat] == best;
        if (cupsMode != 0 && result.winners[seat]) {
            result.points[seat] = 3;
        }
    }
    if (cupsMode == 0) {
        return result;
    }
    // The remaining seats in four passes, each in seat order over the seats not yet settled. A
    // pass may settle a seat without writing anything (a place that N does not have).
    std::array<bool, kSeats> settled = result.winners;
    const bool anyNegative = std::any_of(sorted.begin(), sorted.end(), [](int score) { return score < 0; });
    auto pass = [&](auto matches, std::optional<int> points) {
        for (int seat = 0; seat < kSeats; ++seat) {
            if (!settled[seat] && matches(seat)) {
                settled[seat] = true;
                result.points[seat] = points;
            }
        }
    };
    // Without negative scores a 0 earns nothing, whatever its rank. With scores 4, 0 and -2 the 0
    // is a real second place: it is left for the next pass and gets 3 - 2 = 1.
    pass([&](int seat) { return !inPlay[seat] || (scores[seat] == 0 && !anyNegative); }, 0);
    // With 5, 3, 3, 1 the winner has 3, both seats at 3 get 4 - 2 = 2, the third pass finds them
    // settled, and the last seat gets 0. With 5, 5, 2, 1 both leaders have 3, this pass finds
    // nobody, and the 2 gets 4 - 3 = 1.
    pass([&](int seat) { return n > 1 && scores[seat] == sorted[1]; },
         n >= 2 ? std::optional<int>(n - 2) : std::nullopt);
    pass([&](int seat) { return n > 2 && scores[seat] == sorted[2]; },
         n >= 3 ? std::optional<int>(n - 3) : std::nullopt);
    pass([&](int seat) { return n > 3 && scores[seat] == sorted[3]; }, 0);
    return result;
}

RoundResult TeamRoundPoints(int redGoals, int blueGoals, const std::array<bool, kSeats>& inPlay,
                            int cupsMode) {
    RoundResult result;
    result.tie = redGoals == blueGoals;
    const bool points = cupsMode == 1 || cupsMode == 3;
    for (int seat = 0; seat < kSeats; ++seat) {
        const bool redTeam = seat == 0 || seat == 3;
        // At 2:1 both sides of the comparison are true for seats 0 and 3; at 1:2 both are false
        // for seats 1 and 2. Equal goals would also match the blue team, hence the separate test
        // for a tie.
        const bool won = !result.tie && inPlay[seat] && (redTeam == (redGoals > blueGoals));
        result.winners[seat] = won;
        if (points) {
            result.points[seat] = won ? 3 : 0;
        }
    }
    return result;
}

RoundResult SurvivorRoundPoints(std::optional<int> winnerSeat, const std::vector<int>& droppedOut,
                                int playerCount, int cupsMode) {
    RoundResult result;
    if (!winnerSeat) {
        result.tie = true;
        result.points.fill(0);
        return result;
    }
    if (*winnerSeat < 0 || *winnerSeat >= kSeats) {
        return result;  // a figure that is no seat won: nothing to show or write
    }
    result.winners[*winnerSeat] = true;
    if (cupsMode == 0) {
        return result;
    }
    result.points[*winnerSeat] = 3;
    // Places from the first out upward; the winner is passed over, seats beyond N are not looked at.
    std::vector<int> places;
    switch (playerCount) {
        case 4:
            places = {0, 1, 2};
            break;
        case 3:
            places = {0, 2};
            break;
        case 2:
            places = {0};
            break;
        default:
            break;
    }
    for (size_t i = 0; i < places.size() && i < droppedOut.size(); ++i) {
        const int seat = droppedOut[i];
        // The winner already holds 3 and is skipped when listed among the dropped out. A place of
        // 0 also counts as present, so a seat listed twice keeps its first place.
        if (seat >= 0 && seat < playerCount && !result.points[seat]) {
            result.points[seat] = places[i];
        }
    }
    return result;
}

}  // namespace shell
