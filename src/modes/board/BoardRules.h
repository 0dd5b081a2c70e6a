#pragma once

#include <array>

namespace modes {

// The board's counting rules, apart from the scene so they can be checked on their own.
class BoardRules {
public:
    static constexpr int kSeats = 4;
    using SeatInts = std::array<int, kSeats>;
    using SeatFlags = std::array<bool, kSeats>;

    // Order values sorted high to low: the values in moving order.
    static SeatInts Descending(SeatInts values);

    // The seat that moves for order value `wanted`: the first seat in play, in seat order, that
    // holds the value and has not moved this round; equal values therefore move in seat order.
    // When none holds it, the first seat in play that has not moved yet, so a round never stalls.
    // -1 when every seat in play has moved.
    static int PickMover(const SeatInts& values, const SeatFlags& walked, const SeatFlags& inPlay,
                         int wanted);

    // The places (0 first) of the seats in play by the points of the last mini-game: more points
    // place higher, equal points take consecutive places in seat order. -1 for a seat not in play.
    static SeatInts Places(const SeatInts& points, const SeatFlags& inPlay);
    // The order value a place gives: 3 for the winner down to 0 for the fourth.
    static int OrderValueOfPlace(int place) { return 3 - place; }
    // The keys a place pays: 10, 8, 6, 4.
    static int KeysOfPlace(int place);
    // The first two places also win a bonus.
    static bool PlaceWinsBonus(int place) { return place == 0 || place == 1; }

    // The chest moves on to one of the two other places; `coin` 0 or 1 picks which.
    static int NextChestPlace(int current, int coin);
    // A stored chest place, or place 0 when it is out of range.
    static int CheckedChestPlace(int stored);

    // Every gain of keys: the amount is added in full, so a gain never lowers the count.
    static int GainKeys(int count, int amount);
    // A loss takes what there is and never leaves less than nothing.
    static int LoseKeys(int count, int amount);

    // A bot's start of turn: the bag kind it uses, or -1 to roll. Above 70 health it rolls on a
    // first draw of 1; on 2 it fires a held launcher at a target, or with a launcher but no
    // target draws again (1 rolls), then takes a shield, else a rocket flight, else rolls. At 70
    // or less it heals when it can and rolls otherwise. `draw` gives 1 or 2 at each call.
    template <class Draw>
    static int BotBonus(const std::array<int, 7>& held, float health, bool hasTarget, Draw draw);
};

template <class Draw>
int BoardRules::BotBonus(const std::array<int, 7>& held, float health, bool hasTarget, Draw draw) {
    constexpr int kLauncher = 0;
    constexpr int kHealth = 1;
    constexpr int kShield = 2;
    constexpr int kRocket = 6;
    if (health <= 70.0f) {
        return held[kHealth] > 0 ? kHealth : -1;
    }
    if (draw() == 1) {
        return -1;
    }
    if (held[kLauncher] > 0) {
        if (hasTarget) {
            return kLauncher;
        }
        if (draw() == 1) {
            return -1;
        }
    }
    if (held[kShield] > 0) {
        return kShield;
    }
    return held[kRocket] > 0 ? kRocket : -1;
}

}  // namespace modes
