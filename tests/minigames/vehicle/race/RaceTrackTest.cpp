/*
 * Checks the race track reader first on text alone and then in driven rounds. A helper builds a
 * valid track as JSON, and the reader must either return the whole track or an error that names
 * the file and the faulty field. Numbered scenes are then played with one idle person and three
 * bots, whose laps are timed frame by frame to show that no bot hangs on a wall. The last test
 * loads a scene name that has no track file and expects the built-in oval together with a log
 * line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "minigames/vehicle/race/RaceCar.h"
#include "minigames/vehicle/race/RaceGameController.h"
#include "minigames/vehicle/race/RaceTrack.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

// A small valid track: eight points round a box; the cases below spoil one field each.
std::string Track(const std::string& extra = "",
                  const std::string& zones = R"({"Track1": 2, "Track2": 4, "Track3": 6})",
                  const std::string& path = "[[0,-3],[4,-3],[6,-1],[6,1],[4,3],[-4,3],[-6,1],[-6,-2]]") {
    // The extra text goes in after the zones and before the closing brace, so it has to start with
    // its own comma. It may repeat a key: the "lava" case gives a second ground and relies on the
    // later one being read.
    return R"({"ground": "grass", "width": 1.9, "path": )" + path + R"(, "zones": )" + zones + extra + "}";
}

TEST(RaceTrackFile, AGoodFileIsReadWhole) {
    // Track2 is moved from 4 to 3 here because tunnel 4 runs from point 4 to point 5, and a tunnel
    // may not begin or end at a checkpoint.
    const RaceTrackRead read = ParseRaceTrack(
        Track(R"(, "boosts": [3], "tunnels": [4], "bridges": [{"from": 1, "to": 3}], "tyres": [[0, 0]])",
              R"({"Track1": 2, "Track2": 3, "Track3": 6})"),
        "RaceMapX.json");
    ASSERT_TRUE(read.track) << read.error;
    EXPECT_EQ(read.track->path.size(), 8u);
    EXPECT_EQ(read.track->track2, 3);
    EXPECT_TRUE(read.track->IsTunnel(4));
    // A bridge covers its from point but stops short of its to point: from 1 to 3 leaves 2 on the
    // deck and 3 off it. Next(7) wraps to 0 because the path is a closed loop of eight points.
    EXPECT_TRUE(read.track->OnDeck(2));
    EXPECT_FALSE(read.track->OnDeck(3));
    EXPECT_EQ(read.track->Next(7), 0);
}

TEST(RaceTrackFile, ABadFileIsRefusedNamingTheFileAndTheField) {
    struct Case {
        std::string text;
        std::string names;
    };
    // Names holds a piece of text the error must contain, so a case fails if the file is refused
    // for some other reason.
    const std::vector<Case> cases = {
        {"not json", "RaceMapX.json: not JSON"},
        {"[1, 2]", "the file"},
        {R"({"zones": {"Track1": 1, "Track2": 2, "Track3": 3}})", "path: is missing"},
        {Track("", R"({"Track1": 2, "Track2": 4, "Track3": 6})", "[[0,0],[1,0]]"), "path: must hold"},
        {Track("", R"({"Track1": 2, "Track2": 4, "Track3": 6})",
               "[[0,-3],[40,-3],[6,-1],[6,1],[4,3],[-4,3],[-6,1],[-6,-2]]"),
         "path[1][0]"},
        {Track("", R"({"Track1": 2, "Track2": 4, "Track3": 6})",
               "[[0,-3],[0,-3],[6,-1],[6,1],[4,3],[-4,3],[-6,1],[-6,-2]]"),
         "path[1]: lies on the point before it"},
        {Track("", R"({"Track1": 4, "Track2": 2, "Track3": 6})"), "zones.Track2"},
        {Track("", R"({"Track1": 2, "Track2": 4})"), "zones.Track3: is missing"},
        {Track("", R"({"Track1": 2, "Track2": 4, "Track3": 8})"), "zones.Track3"},
        {Track(R"(, "ground": "lava")"), "ground"},
        {Track(R"(, "width": 9)"), "width"},
        {Track(R"(, "boosts": [12])"), "boosts[0]"},
        {Track(R"(, "tunnels": [1])"), "tunnels[0]: must not begin or end at a checkpoint"},
        {Track(R"(, "tunnels": [7])"), "tunnels[0]: must not end at the finish line"},
        {Track(R"(, "bridges": [{"from": 3}])"), "bridges[0]: must hold from and to"},
        {Track(R"(, "bridges": [{"from": 3, "to": 2}])"), "bridges[0].to"},
        {Track(R"(, "tyres": [[0]])"), "tyres[0]: must be [x, y]"},
    };
    for (const Case& c : cases) {
        const RaceTrackRead read = ParseRaceTrack(c.text, "RaceMapX.json");
        EXPECT_FALSE(read.track) << c.text;
        EXPECT_NE(read.error.find("RaceMapX.json"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.names), std::string::npos) << read.error;
    }
}

class RaceTracks : public testsupport::RoundFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RaceTracks, TheShippedTrackIsReadAndItsBotsNeverStayStuck) {
    const std::string scene = "RaceMap" + std::to_string(GetParam());
    ASSERT_TRUE(StartRound(scene, {.players = 1, .cups = 1, .seed = 4}));
    for (const auto& line : Harness().Log().Lines()) {
        EXPECT_EQ(line.text.find(scene + ".json"), std::string::npos) << line.text;
    }
    auto& race = RoundAs<RaceGameController>();
    // Every bot lap timed from the start signal; none may take three times the median.
    std::vector<float> laps;
    std::array<int, 4> seen{};
    std::array<float, 4> lastLap{};
    float clock = 0.0f;
    ASSERT_TRUE(Harness().StepUntil(
        [&] {
            // The clock counts calls of this condition as sixtieths of a second, so the lap times
            // depend on it being run once per frame.
            clock += 1.0f / 60.0f;
            for (int seat = 1; seat < 4; ++seat) {
                if (race.ColorCount[seat] > seen[seat]) {
                    laps.push_back(clock - lastLap[seat]);
                    lastLap[seat] = clock;
                    seen[seat] = race.ColorCount[seat];
                }
            }
            return race.IsGameOver;
        },
        240.0f))
        << "the bots did not finish";
    // Three bots with three laps each. The check must stop the test here, as the median below
    // indexes into the sorted laps.
    ASSERT_EQ(laps.size(), 9u);
    std::vector<float> sorted = laps;
    std::sort(sorted.begin(), sorted.end());
    const float median = sorted[sorted.size() / 2];
    for (float lap : laps) {
        EXPECT_LT(lap, 3.0f * median);
    }
    EXPECT_EQ(NewCounts()[0], 0) << "the idle person is placed last";
}

// Range leaves out its upper end, so this plays RaceMap1 to RaceMap8.
INSTANTIATE_TEST_SUITE_P(EveryTrack, RaceTracks, ::testing::Range(1, 9));

TEST(RaceTrackFile, AMissingFileIsLoggedAndThePlainOvalIsDriven) {
    testsupport::SceneHarness harness;
    const RaceTrack track = LoadRaceTrack("RaceMap99");
    EXPECT_EQ(track.path.size(), OvalTrack().path.size());
    const auto& lines = harness.Log().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.text.find("RaceMap99.json") != std::string::npos;
    }));
}

}  // namespace
}  // namespace minigames
