/*
 * Plays runner rounds by calling the handlers directly: a test presses a button or hands a runner
 * the collider of a named zone instead of steering it there, then steps the harness and reads the
 * state. The number of cups picks the mode, which decides when a round ends and how finishes and
 * falls are scored. Tests of endings first step until the scrolling has begun, since the end
 * checks do not run before that. The last two tests need no round and look at how course files are
 * read, with faulty fields and with the shipped courses.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/common/MapFile.h"
#include "minigames/vehicle/runner/FreeParallax.h"
#include "minigames/vehicle/runner/PlayerScript.h"
#include "minigames/vehicle/runner/RunGameController.h"
#include "minigames/vehicle/runner/RunnerMap.h"
#include "minigames/vehicle/runner/RunnerTuning.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class RunnerTest : public testsupport::RoundFixture {
protected:
    // Seats from players upwards are bots, so Start(1) makes Blue, Green and Yellow bots. With
    // cups, 0 is the quick game, 1 the tournament and 2 the board game.
    void Start(int players, int needBot = 0, int cups = 0) {
        ASSERT_TRUE(StartRound("SampleScene", {.players = players, .needBot = needBot, .cups = cups}));
    }
    RunGameController& Run() { return RoundAs<RunGameController>(); }
    PlayerScript& Runner(int seat) { return *Round().Player[seat]->GetComponent<PlayerScript>(); }
    // The sign tells which way a runner is pulled: positive to the floor, negative to the ceiling.
    // During a dash it is 0.
    float Gravity(int seat) {
        return Round().Player[seat]->GetComponent<engine::Rigidbody2D>()->GravityScale();
    }
    // The scrolling has begun, so the end checks run; nobody has reached the first block yet.
    void UntilScrolling() { Harness().StepSeconds(kRunner.startCameraDelay - 1.2f + 0.05f); }
    // The object must exist in the loaded scene, as the result of Find is used unchecked. The
    // collider is only passed to OnTriggerEnter2D, so the runner's own position does not matter.
    engine::Collider2D& Zone(const char* name) {
        return *engine::GameObject::Find(name)->GetComponent<engine::Collider2D>();
    }
};

TEST_F(RunnerTest, APersonFlipsAsOftenAsTheyLikeButNotDuringADash) {
    Start(4);
    PlayerScript& red = Runner(0);
    EXPECT_EQ(Gravity(0), kRunner.gravity);
    red.PlayerButton();
    EXPECT_EQ(Gravity(0), -kRunner.gravity);
    EXPECT_EQ(red.NumCount, 1);
    EXPECT_LT(red.GetTransform().LocalScale().y, 0.0f) << "mirrored on the ceiling";
    // Two more flips make three, an odd number, so the gravity ends up negative again. NumCount is
    // still 1 further down, which shows that it follows the flipped state and is no running total.
    red.PlayerButton();
    red.PlayerButton();
    EXPECT_EQ(Gravity(0), -kRunner.gravity) << "three flips in the air";

    // The dash starts on the ceiling on purpose: the gravity drops to 0 meanwhile, so the negative
    // sign has to be remembered and put back afterwards.
    red.OnTriggerEnter2D(Zone("SpeedPad"));
    EXPECT_EQ(red.IsSpeedUp, 1);
    EXPECT_EQ(Gravity(0), 0.0f);
    red.PlayerButton();
    EXPECT_EQ(red.NumCount, 1) << "no flip during a dash";
    Harness().StepSeconds(kRunner.dashLength + 0.05f);
    EXPECT_EQ(red.IsSpeedUp, 0);
    EXPECT_EQ(Gravity(0), -kRunner.gravity) << "the dash ends with the gravity as it was";
}

TEST_F(RunnerTest, ADashRunsFasterAndASecondPadDoesNotLengthenIt) {
    Start(4);
    PlayerScript& red = Runner(0);
    const float start = red.GetTransform().Position().x;
    red.OnTriggerEnter2D(Zone("SpeedPad"));
    Harness().StepSeconds(0.2f);
    red.OnTriggerEnter2D(Zone("SpeedPad"));
    const float dashed = red.GetTransform().Position().x - start;
    // Within a physics step of the dash's full speed.
    EXPECT_NEAR(dashed, kRunner.runSpeed * kRunner.dashFactor * 0.2f, 0.3f);
    // This lands 0.03 s after one dash length counted from the first pad. Had the second pad
    // restarted the dash, about 0.17 s of it would still be left and IsSpeedUp would be 1.
    Harness().StepSeconds(kRunner.dashLength - 0.2f + 0.03f);
    EXPECT_EQ(red.IsSpeedUp, 0) << "0.35 s after the first pad";
}

TEST_F(RunnerTest, ABotFlipsToTwoNotTwoPointThreeAndAtMostOnceInHalfASecond) {
    Start(1);
    PlayerScript& blue = Runner(1);
    ASSERT_TRUE(blue.IsAIPlayer);
    blue.PlayerButton();
    EXPECT_EQ(Gravity(1), kRunner.gravity) << "the button is a person's";
    // The bot starts with the same gravity as a person and takes on botGravity with its first
    // flip. Both calls flip with no step between them, so the half-second lock is not applied
    // inside AiPlayerJump.
    blue.AiPlayerJump();
    EXPECT_EQ(Gravity(1), -kRunner.botGravity);
    blue.AiPlayerJump();
    EXPECT_EQ(Gravity(1), kRunner.botGravity);

    // A flip decided by the rays locks the next one for 0.5 s.
    blue.IsJump = true;
    // The two checks close in on the 0.5 s lock from both sides: still set at 0.45 s, released by
    // 0.55 s.
    Harness().StepSeconds(0.45f);
    EXPECT_TRUE(blue.IsJump);
    Harness().StepSeconds(0.1f);
    EXPECT_FALSE(blue.IsJump);
}

TEST_F(RunnerTest, ABotFlipsAwayFromTheBlockAhead) {
    Start(1);
    PlayerScript& green = Runner(2);
    ASSERT_TRUE(Harness().StepUntil([&] { return green.NumCount == 1; }, 4.0f))
        << "it flipped before the block";
    // StepUntil stops at the flip, so this is where the bot decided: its front edge, half a width
    // ahead of its centre, is still short of x = 12.
    EXPECT_LT(green.GetTransform().Position().x, 12.0f - kRunner.halfWidth);
}

TEST_F(RunnerTest, ARunnerFallsOnceAndTheTournamentEndsEvenWhenTwoFallInOneStep) {
    Start(4, 0, 1);
    UntilScrolling();
    RunGameController& run = Run();
    // The same fall is reported three times, twice by the trigger and once by name, and must take
    // only one place in the order, or the later scores would shift.
    Runner(1).OnTriggerEnter2D(Zone("Fall"));
    Runner(1).OnTriggerEnter2D(Zone("Fall"));
    run.AddNameLuser("PlayerBlue");
    EXPECT_EQ(run.NamesLuser.size(), 1u) << "a fall is counted once";
    EXPECT_EQ(run.TournamentPlayerCount, 1);
    // Green and Yellow in the same step: the count jumps from 1 to 3, past nothing.
    Runner(2).OnTriggerEnter2D(Zone("Fall"));
    Runner(3).OnTriggerEnter2D(Zone("Fall"));
    ASSERT_TRUE(PlayToOutcome(0.1f));
    EXPECT_TRUE(run.IsGameOver);
    // Nobody finished: the falls score by their order, and Red, left running, wins.
    EXPECT_EQ(NewCounts(), (std::array<std::optional<int>, 4>{3, 0, 1, 2}));
    EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json::array({"Red"}));
    Harness().StepSeconds(kRunner.endPanelDelay + 0.05f);
    EXPECT_TRUE(run.EndGame[1]->ActiveSelf()) << "the tournament's panel after 2 s too";
}

TEST_F(RunnerTest, PointsInEachMode) {
    struct Case {
        // Points are listed by seat, and an empty entry means that no points were given. The order
        // in done matters, because falls score by it.
        int cups;
        std::vector<std::pair<int, bool>> done;  // seat, finished (else fell), in order
        std::array<std::optional<int>, 4> points;
        std::vector<std::string> winners;
    };
    const Case cases[] = {
        // Quick game: the first across the line wins at once; no points.
        {0, {{2, true}}, {}, {"Green"}},
        // Quick game: everybody else fell, the last one left wins.
        {0, {{0, false}, {1, false}, {3, false}}, {}, {"Green"}},
        // Tournament: a finisher scores 3, the falls 0 and 1, the one left running comes next.
        {1, {{0, true}, {1, false}, {2, false}}, {3, 0, 1, 2}, {"Red"}},
        // Two finishers both score 3; the board game counts like a tournament.
        {2, {{3, true}, {1, true}, {0, false}}, {0, 3, 1, 3}, {"Blue", "Yellow"}},
    };
    for (const Case& c : cases) {
        Start(4, 0, c.cups);
        UntilScrolling();
        // With cups 2, Yellow and Blue finish for 3 each, Red falls first for 0, and Green, left
        // running, gets the next fall score, 1. Winners come in seat order, so Blue is named
        // before Yellow although Yellow finished first.
        for (const auto& [seat, finished] : c.done) {
            Runner(seat).OnTriggerEnter2D(Zone(finished ? "FinishLine" : "Fall"));
            // A step after each event lets the end checks run in between, so the events do not
            // fall together in one step.
            Harness().Step(1);
        }
        ASSERT_TRUE(PlayToOutcome(0.2f)) << "mode " << c.cups;
        EXPECT_EQ(NewCounts(), c.points) << "mode " << c.cups;
        nlohmann::ordered_json winners = nlohmann::ordered_json::array();
        for (const std::string& name : c.winners) {
            winners.push_back(name);
        }
        EXPECT_EQ(shell::RunReport::Outcome()["winners"], winners) << "mode " << c.cups;
    }
}

TEST_F(RunnerTest, TheBackdropScrollsAtFallingSpeedsAndStopsAtTheEnd) {
    Start(4);
    RunGameController& run = Run();
    ASSERT_EQ(run.FP.size(), 3u);
    EXPECT_EQ(run.FP[0]->Speed, 0.0f) << "still until the camera moves";
    UntilScrolling();
    EXPECT_EQ(run.FP[0]->Speed, 3.5f);
    EXPECT_EQ(run.FP[1]->Speed, 3.0f);
    EXPECT_EQ(run.FP[2]->Speed, 2.5f);
    // The controller's own transform is what scrolls, by Movespeed units in a second.
    const float cameraX = run.GetTransform().Position().x;
    Harness().StepSeconds(1.0f);
    EXPECT_NEAR(run.GetTransform().Position().x - cameraX, run.Movespeed, 0.1f);

    // No step follows before the checks, so the finish itself must end the game and stop the
    // layers at once.
    Runner(3).OnTriggerEnter2D(Zone("FinishLine"));
    EXPECT_TRUE(run.IsGameOver) << "a quick game ends at the first finish";
    for (const auto& layer : run.FP) {
        EXPECT_EQ(layer->Speed, 0.0f);
    }
    const float stopped = run.GetTransform().Position().x;
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(run.GetTransform().Position().x, stopped);
    EXPECT_FALSE(Runner(0).IsSMove) << "the others stop running";
    Harness().StepSeconds(1.6f);
    EXPECT_TRUE(run.EndGame[0]->ActiveSelf()) << "the panel after 2 s";
}

TEST(RunnerMapTest, ABadFieldKeepsItsDefaultAndTheRestIsRead) {
    // A faulty field falls back to its default while its entry stays: the saw keeps x = 30 but
    // gets the default side and radius. A list entry that is no object, like the 7, is dropped
    // whole.
    const RunnerMap map = ReadRunnerMap(MapFile("runner9.json", R"({
        "theme": "moon", "lane": 3.0, "finish": 90, "cameraSpeed": "fast",
        "ground": [{"side": "floor", "x": -20, "length": 130}, 7],
        "saws": [{"side": "sideways", "x": 30, "radius": 9, "speed": 100}]
    })"));
    EXPECT_EQ(map.theme, "city");
    EXPECT_EQ(map.lane, 3.0f);
    EXPECT_EQ(map.finish, 90.0f);
    EXPECT_EQ(map.cameraSpeed, RunnerMap{}.cameraSpeed);
    ASSERT_EQ(map.ground.size(), 1u) << "an entry that is no object is left out";
    ASSERT_EQ(map.saws.size(), 1u);
    EXPECT_EQ(map.saws[0].side, RunnerMap::Side::Floor);
    EXPECT_EQ(map.saws[0].radius, RunnerMap::Saw{}.radius);
    EXPECT_EQ(map.saws[0].x, 30.0f);

    const RunnerMap broken = ReadRunnerMap(MapFile("runner9.json", "{ not json"));
    EXPECT_EQ(broken.ground.size(), 2u) << "an open course: floor and ceiling";
}

TEST(RunnerMapTest, EveryShippedCourseReadsClean) {
    for (int n = 1; n <= 4; ++n) {
        const RunnerMap map = ReadRunnerMap("runner" + std::to_string(n) + ".json");
        // The open course used for unreadable text has two ground pieces, so asking for four also
        // catches a file that fell back to it.
        EXPECT_GE(map.ground.size(), 4u) << n;
        EXPECT_FALSE(map.blocks.empty()) << n;
        EXPECT_FALSE(map.saws.empty()) << n;
        EXPECT_GT(map.finish, 50.0f) << n;
    }
}

}  // namespace
}  // namespace minigames
