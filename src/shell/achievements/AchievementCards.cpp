/*
 * Holds the fixed table of coin rewards and progress counters and looks a row up by achievement
 * number. A row is tied to its achievement by position alone. BuildCard reads one row per card and
 * copies its values into the card's script.
 */
#include "shell/achievements/AchievementCards.h"

#include <array>

#include "engine/core/Assert.h"
#include "shell/achievements/AchievUnlock.h"

namespace shell {

namespace {

// Row i belongs to achievement i + 1, so a reordered row would pay and count for the wrong card.
// The size comes from kAchievementCount: too many rows fail to compile, while too few leave rows
// at the end that pay 0 coins. The targets 24, 47 and 20 of rows 6, 7 and 26 equal ColorsCount,
// HatsCount and EffectsCount in CheckForAchieves and have to change with them.
constexpr std::array<AchievementCard, AchievUnlock::kAchievementCount> kCards = {{
    {100, "GamesCount", 3},             // 1 three rounds alone
    {250, "WestAchieveNum", 5},         // 2
    {100, "", 0},                       // 3 first purchase
    {200, "", 0},                       // 4
    {200, "", 0},                       // 5
    {500, "ColorAchieve", 24},          // 6 every colour
    {1000, "HatsAchieve", 47},          // 7 every hat
    {200, "", 0},                       // 8
    {300, "FrozenMapCount", 8},         // 9
    {2000, "CurLevel", 50},             // 10
    {300, "", 0},                       // 11
    {500, "GamesCount", 100},           // 12
    {300, "SeaAchieveCount", 150},      // 13
    {200, "", 0},                       // 14
    {250, "MummyCount", 25},            // 15
    {1500, "GamesCount", 500},          // 16
    {300, "", 0},                       // 17
    {250, "GhostAchieveCount", 50},     // 18
    {250, "RocketAchieveWinCount", 5},  // 19
    {250, "CarAchieveCount", 50},       // 20
    {300, "", 0},                       // 21
    {300, "NinjaAchieveCount", 20},     // 22
    {250, "PieHitCount", 100},          // 23
    {200, "", 0},                       // 24
    {300, "AchiveBuyNum", 5},           // 25 five purchases
    {500, "EffectsAchieve", 20},        // 26 every effect
    {300, "DanceAchieveCount", 10},     // 27
    {500, "", 0},                       // 28
    {200, "", 0},                       // 29
    {300, "", 0},                       // 30
    {300, "", 0},                       // 31
    {250, "ChicksAchieve", 100},        // 32
    {200, "", 0},                       // 33
    {250, "WitchAchieve", 5},           // 34
    {300, "", 0},                       // 35
    {250, "ZombieAchieve", 100},        // 36
    {200, "", 0},                       // 37
    {200, "", 0},                       // 38
    {300, "", 0},                       // 39
    {300, "", 0},                       // 40
    {300, "", 0},                       // 41
    {300, "", 0},                       // 42
}};

}  // namespace

// The reference points into the constant table and stays valid for the whole run. Numbers start at
// 1: 9 reads kCards[8], which is 300 coins and 8 steps of FrozenMapCount.
const AchievementCard& AchievementCardOf(int number) {
    ENGINE_ASSERT(number >= 1 && number <= AchievUnlock::kAchievementCount,
                  "achievements are numbered 1 to 42");
    return kCards[static_cast<size_t>(number - 1)];
}

}  // namespace shell
