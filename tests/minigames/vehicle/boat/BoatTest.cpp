/*
 * Races boats from button presses and bot timers to the finish, and checks strokes, distances,
 * places and the course files. The round tests start a race through the fixture, press buttons or
 * move a boat, step the harness and read stroke counts, the distance left per seat and the points
 * written at the end. Ranking and course parsing are called directly with made-up input. Points
 * are asked for only in races started with a cup, since a quick game with none writes no points
 * unless it is a draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/vehicle/boat/BoatCourse.h"
#include "minigames/vehicle/boat/BoatGameController.h"
#include "minigames/vehicle/boat/BoatPlayer.h"
#include "minigames/vehicle/boat/BoatTuning.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class BoatTest : public testsupport::RoundFixture {
protected:
    void Start(int players, int needBot, int cups) {
        ASSERT_TRUE(StartRound("BoatGame", {.players = players, .needBot = needBot, .cups = cups}));
    }
    BoatGameController& Race() { return RoundAs<BoatGameController>(); }
    // The person's boat of a seat. The entry must be there, as it is followed without a test.
    BoatPlayer& Boat(int seat) {
        return *Round().Player[static_cast<size_t>(seat)]->GetComponent<BoatPlayer>();
    }
    // Bots are stored from seat 1 on, so seat 2 is AiPlayer[1].
    BoatPlayer& Bot(int seat) {
        return *Round().AiPlayer[static_cast<size_t>(seat - 1)]->GetComponent<BoatPlayer>();
    }
    // The step after the release lets the round see the button up, so that the next call is a new
    // press and not one long hold. A press therefore costs two frames of race time.
    void Press(int seat) {
        Harness().HoldButton(seat, true);
        Harness().Step(1);
        Harness().HoldButton(seat, false);
        Harness().Step(1);
    }
};

// With two frames for a press, the second press comes about 0.33 s after the first and is refused.
// The third comes at about 0.67 s and counts, which also shows that the refused press did not
// restart the half second.
TEST_F(BoatTest, OneStrokePerHalfSecondAndAPressInBetweenIsLost) {
    Start(4, 0, 0);
    BoatPlayer& red = Boat(0);
    const float startX = red.GetTransform().Position().x;
    Press(0);
    EXPECT_EQ(red.Strokes, 1);
    Harness().StepSeconds(0.3f);
    Press(0);
    EXPECT_EQ(red.Strokes, 1) << "too soon: the press is lost";
    Harness().StepSeconds(0.3f);
    EXPECT_EQ(red.Strokes, 1) << "and not remembered";
    Press(0);
    EXPECT_EQ(red.Strokes, 2);
    Harness().StepSeconds(0.3f);
    EXPECT_GT(red.GetTransform().Position().x, startX + 0.3f) << "strokes drive the boat along the course";
    EXPECT_NEAR(red.GetTransform().Position().y, -0.9f, 1e-3f) << "it keeps its lane";
}

TEST_F(BoatTest, NoStrokeBeforeTheStartAndNoneByButtonForABot) {
    // Loaded but not started, unlike the other races here, so that the press meets a race that has
    // not begun.
    LoadRound("BoatGame", {.players = 1});
    Harness().Step(2);
    Press(0);
    EXPECT_EQ(Boat(0).Strokes, 0);
    BoatPlayer& bot = Bot(1);
    // Set by hand so that the bot is free to move, and a refused stroke can only come from its
    // being a bot.
    bot.IsMove = true;
    bot.PlayerButton();
    EXPECT_EQ(bot.Strokes, 0);
}

TEST_F(BoatTest, BotsStrokeOnTheirOwnTimers) {
    Start(1, 0, 0);
    BoatPlayer& bot = Bot(2);
    std::vector<float> strokes;
    float clock = 0.0f;
    int seen = 0;
    Harness().StepUntil(
        [&] {
            // Counts race time in frames of 1/60 s, on the condition being asked once a step. A
            // stroke is noted in the frame it is first seen, so a measured gap can be off by about
            // a frame; the margins below allow for that.
            clock += 1.0f / 60.0f;
            if (bot.Strokes > seen) {
                seen = bot.Strokes;
                strokes.push_back(clock);
            }
            return strokes.size() >= 6;
        },
        10.0f);
    // Stops the test here if too few strokes came, before front() is called on what may be an
    // empty list.
    ASSERT_EQ(strokes.size(), 6u);
    EXPECT_LE(strokes.front(), kBoat.botFirstTo + 0.05f);
    for (size_t i = 1; i < strokes.size(); ++i) {
        const float gap = strokes[i] - strokes[i - 1];
        EXPECT_GE(gap, kBoat.botNextFrom - 0.02f);
        EXPECT_LE(gap, kBoat.botNextTo + 0.05f);
    }
}

TEST_F(BoatTest, APersonWhoNeverStrokesStaysAtNotMovedAndGetsNothing) {
    Start(4, 0, 1);
    for (int seat : {1, 2, 3}) {
        Press(seat);
    }
    // Longer than the half second between strokes, so that Green's second press counts and puts it
    // ahead of Blue.
    Harness().StepSeconds(0.6f);
    Press(2);
    Harness().Step(2);
    EXPECT_EQ(Race().ColorCount[0], kBoat.notMoved);
    // ColorCount holds the distance left, so the smaller number is the boat in front.
    EXPECT_LT(Race().ColorCount[2], Race().ColorCount[1]);
    // Ended by hand, with no boat at the line, so the points come from the distances alone: Green
    // is nearest and gets 3, Red never moved and gets 0.
    Race().GameOver();
    const auto counts = NewCounts();
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[2], 3);
}

TEST_F(BoatTest, TheFirstBoatOverTheLineEndsTheRaceAndTheLineTakesNoOther) {
    Start(4, 0, 1);
    auto* finish = engine::GameObject::Find("Finish")->GetComponent<engine::Collider2D>();
    // One stroke first, so that Yellow is no longer counted as not moved when it is set down at
    // the line.
    Press(3);
    BoatPlayer& yellow = Boat(3);
    // Only x changes; keeping y leaves the boat in its own lane.
    yellow.GetTransform().SetPosition({7.6f, yellow.GetTransform().Position().y, 0.0f});
    Harness().Step(3);
    ASSERT_TRUE(Race().IsGameOver);
    EXPECT_FALSE(finish->Enabled());
    EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json::array({"Yellow"}));
    EXPECT_FALSE(Boat(0).IsMove);
}

TEST(BoatRank, PlacesByTheDistanceLeft) {
    constexpr float kOut = 500.0f;
    struct Case {
        const char* what;
        std::array<float, 4> distances;
        int boats;
        // An empty entry means nothing is written for the seat, which is not the same as 0 points.
        std::array<std::optional<int>, 4> points;
        std::array<bool, 4> winners;
    };
    // With four boats a seat gets 3 less the number of boats strictly nearer. For distances 4, 1,
    // 6 and 2.5, Red has two nearer and gets 1, Blue has none and gets 3. Equal distances have the
    // same number nearer and so share their points. With three boats the second place is worth 1
    // instead of 2.
    const std::vector<Case> cases = {
        {"four boats", {4.0f, 1.0f, 6.0f, 2.5f}, 4, {1, 3, 0, 2}, {false, true, false, false}},
        {"three boats: 3/1/0", {4.0f, 1.0f, 6.0f, kOut}, 3, {1, 3, 0, 0}, {false, true, false, false}},
        {"two boats: 3/0", {4.0f, 1.0f, kOut, kOut}, 2, {0, 3, 0, 0}, {false, true, false, false}},
        {"one that never moved gets 0",
         {kOut, 1.0f, 6.0f, 2.5f},
         4,
         {0, 3, 1, 2},
         {false, true, false, false}},
        // Two winners take the first two places: the next boat is third (1), the last fourth.
        {"equal distances both win", {2.0f, 2.0f, 6.0f, 5.0f}, 4, {3, 3, 0, 1}, {true, true, false, false}},
        {"equal lower places share", {1.0f, 4.0f, 4.0f, 6.0f}, 4, {3, 2, 2, 0}, {true, false, false, false}},
        {"past the line ranks first",
         {-0.4f, 0.3f, 2.0f, 3.0f},
         4,
         {3, 2, 1, 0},
         {true, false, false, false}},
    };
    for (const Case& c : cases) {
        const shell::RoundResult result = BoatGameController::Rank(c.distances, c.boats, 1);
        EXPECT_FALSE(result.tie) << c.what;
        EXPECT_EQ(result.points, c.points) << c.what;
        EXPECT_EQ(result.winners, c.winners) << c.what;
    }
    // The last argument is the number of cups, and 0 makes it a quick game: the winner is still
    // named but the points stay empty.
    const shell::RoundResult quick = BoatGameController::Rank({4.0f, 1.0f, 6.0f, 2.5f}, 4, 0);
    EXPECT_EQ(quick.points, (std::array<std::optional<int>, 4>{})) << "a quick game writes nothing";
    EXPECT_TRUE(quick.winners[1]);
    const shell::RoundResult draw = BoatGameController::Rank({kOut, kOut, kOut, kOut}, 2, 0);
    EXPECT_TRUE(draw.tie) << "nobody moved";
    EXPECT_EQ(draw.points, (std::array<std::optional<int>, 4>{0, 0, 0, 0})) << "even in a quick game";
}

TEST_F(BoatTest, ARaceNobodyPaddlesEndsAsADraw) {
    Start(2, 0, 1);
    // Nobody presses and no boat crosses the line, so the race has to end by its idle limit. Two
    // seconds are added for the ending itself.
    ASSERT_TRUE(Harness().StepUntil([&] { return Race().IsGameOver; }, kBoat.idleAfter + 2.0f));
    EXPECT_TRUE(Race().IsTie);
    EXPECT_EQ(NewCounts()[0], 0);
    EXPECT_EQ(NewCounts()[1], 0);
}

TEST(BoatCourseFile, AWrongFieldIsLoggedWithTheFileAndItsDefaultUsed) {
    // Made before parsing so that its log catches the messages.
    testsupport::SceneHarness harness;
    // Water, startX, lanes and the prop's kind are wrong in different ways: an unknown word, a
    // number out of range, three lanes, and an unknown kind inside a list. Speed is good and must
    // survive its bad neighbours, and the prop itself is kept.
    const BoatCourse course = ParseBoatCourse(
        "BoatGameX", R"({"water": "sea", "startX": -30, "finishX": 7, "finishLineX": 7.1, "lanes": [1, 2, 3],
                         "speed": 1.5, "mass": 1, "drag": 1.2, "props": [{"x": 1, "y": 2, "kind": "whale"}]})");
    EXPECT_EQ(course.water, "river");
    EXPECT_FLOAT_EQ(course.startX, BoatCourse{}.startX);
    EXPECT_FLOAT_EQ(course.speed, 1.5f);
    EXPECT_EQ(course.lanes, BoatCourse{}.lanes);
    ASSERT_EQ(course.props.size(), 1u);
    std::vector<std::string> problems;
    for (const auto& line : harness.Log().Lines()) {
        problems.push_back(line.text);
    }
    // The quotes are part of the search, so a message must name the full field, down to the index
    // in the props list.
    for (const char* field : {"\"water\"", "\"startX\"", "\"lanes\"", "\"props[0].kind\""}) {
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& text) {
            return text.find("BoatGameX.json") != std::string::npos && text.find(field) != std::string::npos;
        })) << field;
    }
}

TEST(BoatCourseFile, BothShippedCoursesReadCleanly) {
    for (const char* scene : {"BoatGame", "BoatGame2"}) {
        // A new harness for each course, so messages about the first cannot count against the
        // second.
        testsupport::SceneHarness harness;
        const BoatCourse course = LoadBoatCourse(scene);
        EXPECT_LT(course.startX, course.finishX) << scene;
        // The text after << is worked out only on failure, when the log has at least one line for
        // front() to return.
        EXPECT_TRUE(harness.Log().Lines().empty()) << harness.Log().Lines().front().text;
    }
}

}  // namespace
}  // namespace minigames
