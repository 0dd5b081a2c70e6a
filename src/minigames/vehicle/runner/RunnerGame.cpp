/*
 * Fills the one MiniGame description that ties each scene name to the builder of its course. The
 * course number is a template argument of BuildCourse, so the table can hold plain functions
 * without parameters.
 */
#include "minigames/vehicle/runner/RunnerGame.h"

#include <string>

#include "minigames/vehicle/runner/RunnerScene.h"
#include "minigames/vehicle/runner/RunnerSprites.h"

namespace minigames {

namespace {

// One builder per course, each reading its own map file.
template <int N>
void BuildCourse() {
    // BuildCourse<3> reads "runner3.json"; the scene name plays no part in it.
    BuildRunner("runner" + std::to_string(N) + ".json");
}

}  // namespace

const MiniGame& RunnerGame() {
    // Built once, on the first call; later calls return the same object.
    static const MiniGame game{.name = "Gravity run",
                               .scenes = {{"SampleScene", BuildCourse<1>},
                                          {"RunMap2", BuildCourse<2>},
                                          {"RunMap3", BuildCourse<3>},
                                          {"RunMap4", BuildCourse<4>}},
                               .registerSprites = RegisterRunnerSprites,
                               .textKeys = {"RunnerTitle", "RunnerHint"},
                               .longestRound = 90.0f,
                               .arena = RunnerArena()};
    return game;
}

}  // namespace minigames
