/*
 * Pure arithmetic for turn order, mini-game places, key counts and the chest's moves. The methods
 * keep no state: each works from its arguments and returns a new value, with -1 or 0 for input
 * that has no answer.
 */
#include "modes/board/BoardRules.h"

#include <algorithm>
#include <functional>

namespace modes {

BoardRules::SeatInts BoardRules::Descending(SeatInts values) {
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

int BoardRules::PickMover(const SeatInts& values, const SeatFlags& walked, const SeatFlags& inPlay,
                          int wanted) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (inPlay[seat] && !walked[seat] && values[seat] == wanted) {
            return seat;
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (inPlay[seat] && !walked[seat]) {
            return seat;
        }
    }
    return -1;
}

BoardRules::SeatInts BoardRules::Places(const SeatInts& points, const SeatFlags& inPlay) {
    SeatInts places{-1, -1, -1, -1};
    for (int place = 0; place < kSeats; ++place) {
        int best = -1;
        for (int seat = 0; seat < kSeats; ++seat) {
            // The strict comparison leaves a tie with the earlier seat. Points 5, 9, 5, 2 with all
            // seats in play give places 1, 0, 2, 3.
            if (inPlay[seat] && places[seat] < 0 && (best < 0 || points[seat] > points[best])) {
                best = seat;
            }
        }
        if (best < 0) {
            break;
        }
        places[best] = place;
    }
    return places;
}

int BoardRules::KeysOfPlace(int place) {
    constexpr std::array<int, kSeats> kKeys = {10, 8, 6, 4};
    return place >= 0 && place < kSeats ? kKeys[place] : 0;
}

int BoardRules::NextChestPlace(int current, int coin) {
    const int place = CheckedChestPlace(current);
    // From place 0 the choices are 1 and 2, from 1 they are 0 and 2, from 2 they are 0 and 1, so
    // the chest never stays where it was.
    const int first = place == 0 ? 1 : 0;
    const int second = place == 2 ? 1 : 2;
    return coin == 0 ? first : second;
}

int BoardRules::CheckedChestPlace(int stored) {
    return stored >= 0 && stored <= 2 ? stored : 0;
}

int BoardRules::GainKeys(int count, int amount) {
    return count + std::max(amount, 0);
}

int BoardRules::LoseKeys(int count, int amount) {
    // The inner max stops a negative amount from raising the count; losing 5 from 3 leaves 0.
    return std::max(count - std::max(amount, 0), 0);
}

}  // namespace modes
