/*
 * Describes the three tank modes as static MiniGame records, each pairing scene names with the
 * functions that build those scenes. Map makes one scene entry from a name stem, a number and a
 * builder given as a template argument. The number stands twice in each entry, in the builder and
 * in the call, and the two must agree, because the builder forms its own map name from N.
 */
#include "minigames/vehicle/tanks/TankGame.h"

#include <string>

#include "minigames/vehicle/tanks/TankScene.h"
#include "minigames/vehicle/tanks/TankSprites.h"
#include "minigames/vehicle/tanks/TankTuning.h"

namespace minigames {

namespace {

// One builder per map: the mode's builder with the map's scene name.
template <int N>
void BuildBattle() {
    BuildTankBattle("TankMap" + std::to_string(N));
}
template <int N>
void BuildDeathmatch() {
    BuildTankDeathmatch("TankDeathmatch" + std::to_string(N));
}
template <int N>
void BuildFlag() {
    BuildTankFlag("TankFlag" + std::to_string(N));
}

// Build is a pointer to a function without parameters, so the map number has to be baked into the
// builder as N. Map<BuildBattle<3>>("TankMap", 3) gives the scene "TankMap3", and its builder
// passes "TankMap3" on to BuildTankBattle.
template <void (*Build)()>
MiniGame::Scene Map(const char* stem, int number) {
    return {stem + std::to_string(number), Build};
}

}  // namespace

const MiniGame& TankBattleGame() {
    // Made on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const MiniGame game{
        .name = "TankBattle",
        .scenes = {Map<BuildBattle<1>>("TankMap", 1), Map<BuildBattle<2>>("TankMap", 2),
                   Map<BuildBattle<3>>("TankMap", 3), Map<BuildBattle<4>>("TankMap", 4),
                   Map<BuildBattle<5>>("TankMap", 5), Map<BuildBattle<6>>("TankMap", 6),
                   Map<BuildBattle<7>>("TankMap", 7), Map<BuildBattle<8>>("TankMap", 8),
                   Map<BuildBattle<9>>("TankMap", 9), Map<BuildBattle<10>>("TankMap", 10),
                   Map<BuildBattle<11>>("TankMap", 11), Map<BuildBattle<12>>("TankMap", 12),
                   Map<BuildBattle<13>>("TankMap", 13), Map<BuildBattle<14>>("TankMap", 14)},
        .registerSprites = RegisterTankSprites,
        .textKeys = {"TankBattleTitle", "TankBattleHint", "RoundOnlyBotsLeft", "RoundFinishButton"},
        .longestRound = 400.0f,
        .arena = TankArena()};
    return game;
}

const MiniGame& TankDeathmatchGame() {
    // longestRound is derived from the tuned match length, so a change of deathmatchLength carries
    // over; a length of 60 would give 65.
    static const MiniGame game{
        .name = "TankDeathmatch",
        .scenes = {Map<BuildDeathmatch<1>>("TankDeathmatch", 1), Map<BuildDeathmatch<2>>("TankDeathmatch", 2),
                   Map<BuildDeathmatch<3>>("TankDeathmatch", 3), Map<BuildDeathmatch<4>>("TankDeathmatch", 4),
                   Map<BuildDeathmatch<5>>("TankDeathmatch", 5),
                   Map<BuildDeathmatch<6>>("TankDeathmatch", 6)},
        .registerSprites = RegisterTankSprites,
        .textKeys = {"TankDeathmatchTitle", "TankDeathmatchHint"},
        .longestRound = kTanks.deathmatchLength + 5.0f,
        .arena = TankArena(),
        .writesRoundPoints = false};
    return game;
}

const MiniGame& TankFlagGame() {
    // Designated initialisers have to follow the order in which MiniGame declares its fields, so a
    // new one goes in at its declared place.
    static const MiniGame game{.name = "TankFlag",
                               .scenes = {Map<BuildFlag<1>>("TankFlag", 1), Map<BuildFlag<2>>("TankFlag", 2),
                                          Map<BuildFlag<3>>("TankFlag", 3), Map<BuildFlag<4>>("TankFlag", 4),
                                          Map<BuildFlag<5>>("TankFlag", 5), Map<BuildFlag<6>>("TankFlag", 6)},
                               .registerSprites = RegisterTankSprites,
                               .textKeys = {"TankFlagTitle", "TankFlagHint"},
                               .longestRound = 600.0f,
                               .arena = TankArena(),
                               .writesRoundPoints = false};  // only in the versus tournament
    return game;
}

}  // namespace minigames
