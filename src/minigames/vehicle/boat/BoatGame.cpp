/*
 * Describes the boat race to the rest of the program as one MiniGame value, built on the first
 * call and shared by later ones. Its two scene entries differ only in the name passed to
 * BuildBoatRace, which selects the course map.
 */
#include "minigames/vehicle/boat/BoatGame.h"

#include "minigames/vehicle/boat/BoatScene.h"
#include "minigames/vehicle/boat/BoatSprites.h"

namespace minigames {

namespace {

void BuildRiver() {
    BuildBoatRace("BoatGame");
}
void BuildLake() {
    BuildBoatRace("BoatGame2");
}

}  // namespace

const MiniGame& BoatGame() {
    static const MiniGame game{.name = "Boat",
                               .scenes = {{"BoatGame", BuildRiver}, {"BoatGame2", BuildLake}},
                               .registerSprites = RegisterBoatSprites,
                               .textKeys = {"BoatTitle", "BoatHint"},
                               .longestRound = 90.0f,
                               .arena = BoatArena()};
    return game;
}

}  // namespace minigames
