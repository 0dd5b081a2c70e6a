/*
 * Pins down, in tables, who sits where and how many points each seat gets for timed, team and
 * survivor rounds. The rules are called as plain functions with no engine or scene: FirstSeats
 * turns a head count into the seats in play, the rule returns a result, and ties, winners and
 * points are compared with the row. The arrays are in seat order, with Red first and Yellow last.
 */
#include <gtest/gtest.h>

#include "shell/round/RoundPoints.h"

namespace shell {
namespace {

using Points = std::array<std::optional<int>, kSeats>;
// No entry at all, which is not the same as 0: rows use 0 where points are given and happen to be
// none, and this where the round gives that seat nothing to record.
constexpr std::nullopt_t kNone = std::nullopt;

// Marks seats 0 to n - 1. n must not be above kSeats, since the index isn't checked; 0 leaves the
// table all false.
std::array<bool, kSeats> FirstSeats(int n) {
    std::array<bool, kSeats> inPlay{};
    for (int seat = 0; seat < n; ++seat) {
        inPlay[seat] = true;
    }
    return inPlay;
}

TEST(SeatFillRule, HumansTakeTheLowestSeatsAndBotsTheRest) {
    struct Case {
        int players;
        int needBot;
        std::array<bool, 4> human, bot, display;
    };
    // A lone player gets three bots whatever needBot says, while with two or three players the
    // bots fill up only if it is 1. Counts outside 1 to 4, such as 0 and 5, leave every seat
    // empty.
    const Case cases[] = {
        {1, 0, {1, 0, 0, 0}, {0, 1, 1, 1}, {1, 1, 1, 1}}, {1, 1, {1, 0, 0, 0}, {0, 1, 1, 1}, {1, 1, 1, 1}},
        {2, 1, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}}, {2, 0, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}},
        {3, 1, {1, 1, 1, 0}, {0, 0, 0, 1}, {1, 1, 1, 1}}, {3, 0, {1, 1, 1, 0}, {0, 0, 0, 0}, {1, 1, 1, 0}},
        {4, 1, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}}, {4, 0, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}},
        {0, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {5, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.players << " players, NeedBot " << c.needBot);
        const SeatPlan plan = SeatFillRule(c.players, c.needBot);
        EXPECT_EQ(plan.human, c.human);
        EXPECT_EQ(plan.bot, c.bot);
        EXPECT_EQ(plan.control, c.human) << "sticks only for people";
        EXPECT_EQ(plan.display, c.display);
    }
}

// Every edge case of the points rules in one table.
TEST(RoundPoints, TimedRounds) {
    // A winner gets 3; another seat in play gets the number of seats in play, minus 1, minus the
    // seats ahead of it. In 5/3/3/1 both threes have one seat ahead: 4 - 1 - 1 = 2. In 5/5/3/1 the
    // three has two ahead and gets 1. With three seats at 6/0/2 the two gets 3 - 1 - 1 = 1. All
    // zero is a tie with 0 for everyone, even in a quick game, whereas a quick game with a winner
    // has no entries.
    struct Case {
        const char* what;
        std::array<int, 4> scores;
        int n;
        int cups;
        bool tie;
        std::array<bool, 4> winners;
        Points points;
    };
    const Case cases[] = {
        {"5/5/3/1", {5, 5, 3, 1}, 4, 1, false, {1, 1, 0, 0}, {3, 3, 1, 0}},
        {"5/3/3/1", {5, 3, 3, 1}, 4, 1, false, {1, 0, 0, 0}, {3, 2, 2, 0}},
        {"10/10/4/0", {10, 10, 4, 0}, 4, 1, false, {1, 1, 0, 0}, {3, 3, 1, 0}},
        {"9/5/5/2", {9, 5, 5, 2}, 4, 2, false, {1, 0, 0, 0}, {3, 2, 2, 0}},
        {"three seats 6/0/2", {6, 0, 2, 0}, 3, 1, false, {1, 0, 0, 0}, {3, 0, 1, 0}},
        {"three seats 4/2/0", {4, 2, 0, 0}, 3, 3, false, {1, 0, 0, 0}, {3, 1, 0, 0}},
        {"two seats in a tournament", {2, 7, 0, 0}, 2, 1, false, {0, 1, 0, 0}, {0, 3, 0, 0}},
        {"all zero in a quick game", {0, 0, 0, 0}, 4, 0, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"all zero in a tournament", {0, 0, 0, 0}, 2, 1, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"a quick game with a winner", {1, 4, 2, 3}, 4, 0, false, {0, 1, 0, 0}, {kNone, kNone, kNone, kNone}},
        {"no seats at all", {0, 0, 0, 0}, 0, 1, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        // Scores below zero: only the seats in play can win.
        {"two seats -1 and -2", {-1, -2, 0, 0}, 2, 1, false, {1, 0, 0, 0}, {3, 0, 0, 0}},
        {"three seats 3/0/-2", {3, 0, -2, 0}, 3, 1, false, {1, 0, 0, 0}, {3, 1, 0, 0}},
        {"three seats all below zero", {-1, -3, -2, 0}, 3, 1, false, {1, 0, 0, 0}, {3, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RoundResult result = TimedRoundPoints(c.scores, FirstSeats(c.n), c.cups);
        EXPECT_EQ(result.tie, c.tie);
        EXPECT_EQ(result.winners, c.winners);
        EXPECT_EQ(result.points, c.points);
    }
}

// Team rounds: points only in the two tournaments, 3 to each seat in play of the winning team.
TEST(RoundPoints, TeamRounds) {
    // Who is on which team depends on the seats: Red and Yellow against Blue and Green with four,
    // Red against Blue and Green with three, Red against Blue with two. Unlike the other two
    // rules, a tie outside a tournament gives no entries here rather than zeros.
    struct Case {
        int red, blue, seats, cups;
        bool tie;
        std::array<bool, 4> winners;
        Points points;
    };
    const Case cases[] = {
        // Red and Yellow win 3-1 with four seats, in a tournament and in the versus tournament.
        {3, 1, 4, 1, false, {1, 0, 0, 1}, {3, 0, 0, 3}},
        {3, 1, 4, 3, false, {1, 0, 0, 1}, {3, 0, 0, 3}},
        // Two people, Blue wins: Green plays no part and gets nothing.
        {0, 2, 2, 1, false, {0, 1, 0, 0}, {0, 3, 0, 0}},
        // Three people, Red alone beats Blue and Green.
        {2, 1, 3, 1, false, {1, 0, 0, 0}, {3, 0, 0, 0}},
        // A draw: 0 for all four in a tournament, nothing in a quick game or the board game.
        {1, 1, 4, 1, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {1, 1, 4, 0, true, {0, 0, 0, 0}, {kNone, kNone, kNone, kNone}},
        {3, 0, 4, 0, false, {1, 0, 0, 1}, {kNone, kNone, kNone, kNone}},
        {0, 3, 4, 2, false, {0, 1, 1, 0}, {kNone, kNone, kNone, kNone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.red << "-" << c.blue << ", " << c.seats << " seats, cups " << c.cups);
        const RoundResult result = TeamRoundPoints(c.red, c.blue, FirstSeats(c.seats), c.cups);
        EXPECT_EQ(result.tie, c.tie);
        EXPECT_EQ(result.winners, c.winners);
        EXPECT_EQ(result.points, c.points);
    }
}

TEST(RoundPoints, SurvivorRounds) {
    struct Case {
        const char* what;
        std::optional<int> winner;
        // Seats in the order they went out, first one first. With four seats the place in this
        // list is the number of points: {1, 2, 3} gives Blue 0, Green 1, Yellow 2. With three
        // seats the second one out gets 2, not 1.
        std::vector<int> out;
        int n;
        int cups;
        bool tie;
        Points points;
    };
    // The later rows fix the odd inputs. A winner who is also listed keeps 3 but still takes up a
    // place, so Blue, second in {0, 1, 2}, gets 1. A seat that wasn't played gets no entry yet
    // also takes up a place, so in {3, 1} with three seats Blue gets 2. A seat in play that nobody
    // listed has no entry.
    const Case cases[] = {
        {"four: Blue, Green, Yellow out", 0, {1, 2, 3}, 4, 1, false, {3, 0, 1, 2}},
        {"four: Green, Yellow, Blue out", 0, {2, 3, 1}, 4, 2, false, {3, 2, 0, 1}},
        {"three: Blue then Green out", 0, {1, 2}, 3, 1, false, {3, 0, 2, kNone}},
        {"two", 1, {0}, 2, 3, false, {0, 3, kNone, kNone}},
        {"same-frame tie", std::nullopt, {1, 2, 0, 3}, 4, 0, true, {0, 0, 0, 0}},
        {"quick game", 2, {0, 1, 3}, 4, 0, false, {kNone, kNone, kNone, kNone}},
        // The ending panel after the last human is out: the shuffled bots are added last.
        {"ending panel, bots shuffled", 2, {0, 3, 1}, 4, 1, false, {0, 2, 3, 1}},
        {"winner also named in the order", 0, {0, 1, 2}, 4, 1, false, {3, 1, 2, kNone}},
        {"names outside the seats played", 0, {3, 1}, 3, 1, false, {3, 2, kNone, kNone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RoundResult result = SurvivorRoundPoints(c.winner, c.out, c.n, c.cups);
        EXPECT_EQ(result.tie, c.tie);
        EXPECT_EQ(result.points, c.points);
        // A tie has no winner to look up, so the optional is tested before it is used as an index.
        if (c.winner) {
            EXPECT_TRUE(result.winners[*c.winner]);
        }
    }
}

TEST(Seats, FigureNamesMapToSeats) {
    EXPECT_EQ(SeatOfFigureName("PlayerRed"), 0);
    EXPECT_EQ(SeatOfFigureName("PlayerYellow"), 3);
    // A name without a known colour gives -1, and so does one in the wrong case, so callers must
    // check before indexing by seat.
    EXPECT_EQ(SeatOfFigureName("Player"), -1);
    EXPECT_EQ(SeatOfFigureName("playerred"), -1);
}

}  // namespace
}  // namespace shell
