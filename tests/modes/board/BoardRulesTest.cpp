/*
 * Checks the board's rules as pure functions of seat values, with no scene or store. Seats are
 * indices into arrays of four, with flags for those in play, and -1 stands for no seat or no
 * place. The rules form a chain: mini-game points give places, places give keys and an order
 * value, and the order values decide who moves next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modes/board/BoardRules.h"

namespace modes {
namespace {

using Ints = BoardRules::SeatInts;
using Flags = BoardRules::SeatFlags;

constexpr Flags kAll = {true, true, true, true};

// The seats in moving order for a set of order values, as the controller hands out turns.
std::vector<int> MovingOrder(const Ints& values, const Flags& inPlay) {
    const Ints sorted = BoardRules::Descending(values);
    Flags walked{};
    std::vector<int> order;
    int count = 0;
    for (bool on : inPlay) {
        count += on ? 1 : 0;
    }
    for (int k = 0; k < count; ++k) {
        // Asks for the holder of the next highest value. Dice 1, 5, 5 with three seats in play are
        // asked as 5, 5, 1: the first 5 gives seat 1, the second gives seat 2 because seat 1 has
        // walked, and 1 gives seat 0.
        const int seat = BoardRules::PickMover(values, walked, inPlay, sorted[static_cast<size_t>(k)]);
        // Stopping here keeps -1 from being used as an index; the order comes out short and the
        // comparison in the test fails.
        if (seat < 0) {
            break;
        }
        walked[static_cast<size_t>(seat)] = true;
        order.push_back(seat);
    }
    return order;
}

TEST(BoardRulesTest, StartDiceOrderTheFirstRoundWithTiesInSeatOrder) {
    struct Case {
        Ints dice;
        Flags inPlay;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{7, 7, 3, 9}, kAll, {3, 0, 1, 2}},
        {{10, 10, 10, 10}, kAll, {0, 1, 2, 3}},
        {{1, 5, 5, 0}, {true, true, true, false}, {1, 2, 0}},
        {{2, 8, 0, 0}, {true, true, false, false}, {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MovingOrder(c.dice, c.inPlay), c.order);
    }
}

TEST(BoardRulesTest, ARoundNeverStallsWhenNoSeatHoldsTheNextValue) {
    // A value no seat holds (a stale or damaged order) hands the turn to the next seat still waiting.
    const Flags walked = {true, false, false, true};
    // Seats 0 and 3 have walked, so seat 1 is the first still waiting. When all have walked the
    // answer is -1, even for a value that a seat holds.
    EXPECT_EQ(BoardRules::PickMover({3, 2, 1, 0}, walked, kAll, 9), 1);
    EXPECT_EQ(BoardRules::PickMover({3, 2, 1, 0}, {true, true, true, true}, kAll, 0), -1);
    EXPECT_EQ(BoardRules::PickMover({0, 0, 0, 5}, {}, {true, true, true, false}, 5), 0)
        << "a seat out of play never moves";
}

TEST(BoardRulesTest, MiniGamePointsPlaceTheSeatsWithTiesInSeatOrder) {
    struct Case {
        Ints points;
        Flags inPlay;
        Ints places;
    };
    // Places count from zero. With points 0, 2, 2 the tie gives seat 1 place 0 and seat 2 place 1,
    // seat 0 comes third, and the seat out of play gets -1.
    const Case cases[] = {
        {{1, 3, 1, 0}, kAll, {1, 0, 2, 3}},
        {{0, 0, 0, 0}, {true, true, false, false}, {0, 1, -1, -1}},
        {{0, 2, 2, 0}, {true, true, true, false}, {2, 0, 1, -1}},
        // A seat out of play with points left from an earlier game takes no place from the others.
        {{0, 1, 0, 3}, {true, true, true, false}, {1, 0, 2, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardRules::Places(c.points, c.inPlay), c.places);
    }
    // The order value is 3 minus the place, so the winner holds the highest and moves first in the
    // next round.
    for (auto [place, keys, order] : {std::tuple{0, 10, 3}, {1, 8, 2}, {2, 6, 1}, {3, 4, 0}}) {
        EXPECT_EQ(BoardRules::KeysOfPlace(place), keys);
        EXPECT_EQ(BoardRules::OrderValueOfPlace(place), order);
        EXPECT_EQ(BoardRules::PlaceWinsBonus(place), place < 2);
    }
}

TEST(BoardRulesTest, TheChestAlwaysMovesToAnotherPlace) {
    for (int from = 0; from < 3; ++from) {
        for (int coin = 0; coin < 2; ++coin) {
            // The coin chooses between the two places the chest is not on: from 1 it goes to 0 or
            // 2. The check after the inner loop makes sure the two sides differ, so both can be
            // reached.
            const int to = BoardRules::NextChestPlace(from, coin);
            EXPECT_NE(to, from);
            EXPECT_GE(to, 0);
            EXPECT_LE(to, 2);
        }
        EXPECT_NE(BoardRules::NextChestPlace(from, 0), BoardRules::NextChestPlace(from, 1));
    }
    // Only 0 to 2 are kept; a stored value on either side of that becomes 0.
    for (auto [stored, place] : {std::pair{2, 2}, {-1, 0}, {3, 0}, {1000, 0}}) {
        EXPECT_EQ(BoardRules::CheckedChestPlace(stored), place) << stored;
    }
}

TEST(BoardRulesTest, GainsNeverLowerTheKeysAndLossesStopAtNothing) {
    // There is no ceiling at 100 here, and a negative gain counts as none: 5 with -3 stays 5. A
    // loss larger than the holding, 7 from 4, leaves 0 and not -3.
    EXPECT_EQ(BoardRules::GainKeys(98, 10), 108);
    EXPECT_EQ(BoardRules::GainKeys(108, 4), 112);
    EXPECT_EQ(BoardRules::GainKeys(97, 5), 102);
    EXPECT_EQ(BoardRules::GainKeys(5, -3), 5);
    EXPECT_EQ(BoardRules::LoseKeys(4, 7), 0);
    EXPECT_EQ(BoardRules::LoseKeys(30, 7), 23);
}

}  // namespace
}  // namespace modes
