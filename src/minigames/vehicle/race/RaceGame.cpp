/*
 * Describes the race as a mini game: its eight scenes with their builders, its sprites, texts and
 * arena.
 */
#include "minigames/vehicle/race/RaceGame.h"

#include <string>

#include "minigames/vehicle/race/RaceScene.h"
#include "minigames/vehicle/race/RaceSprites.h"

namespace minigames {

namespace {

// One builder per track: the race's builder with the track's scene name.
template <int N>
void BuildTrack() {
    // BuildTrack<3> builds "RaceMap3". The number is a template argument so that each track is a
    // function without parameters, as the scene table takes them.
    BuildRaceTrack("RaceMap" + std::to_string(N));
}

}  // namespace

const MiniGame& RaceGame() {
    // Built on the first call and kept from then on, so the returned reference stays valid and
    // later calls get the same object.
    static const MiniGame game{.name = "Race",
                               .scenes = {{"RaceMap1", BuildTrack<1>},
                                          {"RaceMap2", BuildTrack<2>},
                                          {"RaceMap3", BuildTrack<3>},
                                          {"RaceMap4", BuildTrack<4>},
                                          {"RaceMap5", BuildTrack<5>},
                                          {"RaceMap6", BuildTrack<6>},
                                          {"RaceMap7", BuildTrack<7>},
                                          {"RaceMap8", BuildTrack<8>}},
                               .registerSprites = RegisterRaceSprites,
                               .textKeys = {"RaceTitle", "RaceHint", "RaceEliminationHint"},
                               .longestRound = 300.0f,
                               .arena = RaceArena()};
    return game;
}

}  // namespace minigames
