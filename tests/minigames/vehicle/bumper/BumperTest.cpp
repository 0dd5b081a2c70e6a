/*
 * Drives the two bumper rounds and checks ball launches, goals, cars, walls and places. In one, a
 * goal costs the seat a life and a seat without lives leaves; in the other, a goal gives a point
 * to the ball's owner and five points end the round. Tests either send a pooled ball into a goal
 * or at a car and let physics run, or call GoalOn and AddPoint directly. Such direct calls change
 * the counts at once, but the falls and the end of the round are worked out in the next frames, so
 * a step has to follow before those are checked.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/vehicle/bumper/BallPlayerscript.h"
#include "minigames/vehicle/bumper/BumperCarGameController.h"
#include "minigames/vehicle/bumper/BumperLightGameController.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "minigames/vehicle/bumper/LightBall.h"
#include "minigames/vehicle/bumper/MetalBallScript.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class BumperTest : public testsupport::RoundFixture {
protected:
    void Start(const std::string& scene, int players, int needBot = 0, int cups = 0) {
        ASSERT_TRUE(StartRound(scene, {.players = players, .needBot = needBot, .cups = cups}));
    }
    BumperCarGameController& Survival() { return RoundAs<BumperCarGameController>(); }
    BumperLightGameController& Light() { return RoundAs<BumperLightGameController>(); }
    // Person or bot, a seat's car is in Player here. Do not keep the reference past the car's
    // fall, which destroys it.
    BallPlayerscript& Car(int seat) { return *Round().Player[seat]->GetComponent<BallPlayerscript>(); }
    glm::vec2 At(int seat) { return glm::vec2(Car(seat).GetTransform().Position()); }
    // A pooled ball set down at `at` and sent off with `velocity`.
    engine::GameObject* Launch(glm::vec2 at, glm::vec2 velocity) {
        engine::GameObject* ball =
            shell::ObjectPoller::Instance->SpawnFromPool("Ball", {at, 0.0f}, glm::quat(1, 0, 0, 0));
        ball->GetComponent<engine::Rigidbody2D>()->SetVelocity(velocity);
        return ball;
    }
    // Where a ball rolls straight into the seat's goal, well away from its car.
    glm::vec2 BeforeGoal(int seat) {
        const float near = kBumper.halfSize - 0.9f;
        const glm::vec2 spots[4] = {{2.0f, -near}, {near, 2.0f}, {-near, 2.0f}, {2.0f, near}};
        return spots[seat];
    }
    // Must keep the same seat order as BeforeGoal. At speed 6 the 0.9 to the edge takes 0.15 s,
    // well within the half second the tests wait.
    glm::vec2 IntoGoal(int seat) {
        const glm::vec2 ways[4] = {{0, -6}, {6, 0}, {-6, 0}, {0, 6}};
        return ways[seat];
    }
};

TEST_F(BumperTest, TheFirstBallComesAfterAMomentThenOneEvery2_3SecondsAndNeverAFifth) {
    Start("Bumpercar", 4);
    BumperCarGameController& round = Survival();
    for (int seat = 0; seat < 4; ++seat) {
        round.Sides.Close(seat);  // no goals: every ball stays counted
    }
    std::vector<float> launches;
    float played = 0.0f;
    int counted = 0;
    // Watches for 14 s, so that a fifth ball would have time to appear after the fourth.
    Harness().StepUntil(
        [&] {
            played += 1.0f / 60.0f;
            // A launch is read off as a rise in the count since the last frame.
            if (round.Sides.BallCount > counted) {
                launches.push_back(played);
            }
            counted = round.Sides.BallCount;
            return played > 14.0f;
        },
        15.0f);
    ASSERT_EQ(launches.size(), 4u) << "four counted at most, however long the wait";
    EXPECT_NEAR(launches[0], 0.8f, 0.05f);
    for (size_t i = 1; i < launches.size(); ++i) {
        EXPECT_NEAR(launches[i] - launches[i - 1], kBumper.ballEvery, 0.05f);
    }
    // A goal frees a place and, the time being long due, the next ball comes in the next frame.
    round.GoalOn(0);
    EXPECT_EQ(round.Sides.BallCount, 3);
    Harness().Step(1);
    EXPECT_EQ(round.Sides.BallCount, 4);
    EXPECT_EQ(round.Sides.timer, 0.0f);
}

TEST_F(BumperTest, AGoalCostsALifeNeverBelowZeroAndEmptySeatsAreWallsFromTheStart) {
    Start("Bumpercar", 2);
    BumperCarGameController& round = Survival();
    // An empty seat keeps its car object, only switched off, unlike a fallen seat, whose car is
    // destroyed.
    for (int seat : {2, 3}) {
        EXPECT_TRUE(Round().Player[seat].IsValid() && !Round().Player[seat]->ActiveSelf()) << seat;
    }
    // Goal lines Red, Blue, Yellow, Green; walls Red, Blue, Green, Yellow.
    EXPECT_TRUE(round.Sides.PlayerLines[0]->ActiveSelf());
    EXPECT_TRUE(round.Sides.PlayerLines[1]->ActiveSelf());
    // The two lists differ in their last two entries: index 2 is Yellow's goal line but Green's
    // wall, and index 3 is the other way round.
    EXPECT_FALSE(round.Sides.PlayerLines[2]->ActiveSelf());
    EXPECT_FALSE(round.Sides.PlayerLines[3]->ActiveSelf());
    EXPECT_FALSE(round.Sides.WallLines[0]->ActiveSelf());
    EXPECT_TRUE(round.Sides.WallLines[2]->ActiveSelf());
    EXPECT_TRUE(round.Sides.WallLines[3]->ActiveSelf());

    // No frame runs from here on, so Blue is not knocked out at 0 lives and further goals still
    // reach it. The ball count goes from 2 to 1, then to 0, and the last goal has to leave it
    // there.
    round.Sides.BallCount = 2;
    round.GoalOn(1);
    EXPECT_EQ(round.BlueCount, kBumper.lives - 1);
    EXPECT_EQ(round.Sides.BallCount, 1);
    EXPECT_EQ(round.CountText[1]->GetText(), std::to_string(kBumper.lives - 1));
    round.BlueCount = 0;
    round.GoalOn(1);
    round.GoalOn(1);
    EXPECT_EQ(round.BlueCount, 0) << "lives never go below 0";
    EXPECT_EQ(round.Sides.BallCount, 0) << "nor does the ball count";
}

TEST_F(BumperTest, ARealBallThroughAGoalCostsThatSeatALife) {
    Start("Bumpercar", 4);
    Launch(BeforeGoal(3), IntoGoal(3));
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(Survival().YellowCount, kBumper.lives - 1);
    EXPECT_EQ(Survival().RedCount, kBumper.lives);
}

TEST_F(BumperTest, SeatsOutOfLivesGoOneAFrameRedFirstAndAWallClosesEachSide) {
    Start("Bumpercar", 4, 0, 1);
    BumperCarGameController& round = Survival();
    // Green is emptied first on purpose: Red still falls first, so the order comes from the seats
    // and not from who ran out earlier.
    round.GreenCount = 0;
    round.RedCount = 0;
    Harness().Step(1);
    EXPECT_TRUE(round.IsRed);
    EXPECT_FALSE(round.IsGreen) << "one seat a frame";
    Harness().Step(1);
    EXPECT_TRUE(round.IsGreen);
    EXPECT_FALSE(round.Player[0].IsValid()) << "the car blew up";
    EXPECT_FALSE(round.Sides.PlayerLines[0]->ActiveSelf());
    EXPECT_TRUE(round.Sides.WallLines[0]->ActiveSelf());
    EXPECT_FALSE(round.Sides.PlayerLines[3]->ActiveSelf()) << "Green's goal line";
    EXPECT_TRUE(round.Sides.WallLines[2]->ActiveSelf()) << "Green's wall";
    EXPECT_TRUE(round.Sides.PlayerLines[1]->ActiveSelf());

    // Then Yellow: Blue is left and wins; places by the order of the falls.
    round.YellowCount = 0;
    ASSERT_TRUE(PlayToOutcome(1.0f));
    // Each fall is worth more than the one before: Red went first and gets 0, Green 1, Yellow 2,
    // and Blue, who is left, gets 3.
    EXPECT_EQ(NewCounts(), (std::array<std::optional<int>, 4>{0, 3, 1, 2}));
    // Balls still rolling after the end leave the winner's lives alone.
    round.GoalOn(1);
    EXPECT_EQ(round.BlueCount, kBumper.lives);
}

// Red's track runs along x, so its travel is read from x while y has to stay as it was.
TEST_F(BumperTest, EveryPressReversesAPersonsCarAndTheTrackEndsHoldIt) {
    Start("Bumpercar", 4);
    BallPlayerscript& red = Car(0);
    const glm::vec2 start = At(0);
    Harness().StepSeconds(0.3f);
    EXPECT_EQ(At(0), start) << "a car waits for its first press";
    red.PressButton();
    Harness().StepSeconds(0.2f);
    EXPECT_LT(At(0).x, start.x) << "the first press drives towards the lower end";
    EXPECT_NEAR(At(0).y, start.y, 1e-4f);
    red.PressButton();
    // Taken after the press but before any frame, so this is the very place where the car turns.
    const float turned = At(0).x;
    Harness().StepSeconds(0.2f);
    EXPECT_GT(At(0).x, turned);

    // Long enough to cross the whole track. The further second then shows that the car does not
    // turn back by itself.
    Harness().StepSeconds(3.0f);
    EXPECT_NEAR(At(0).x, red.MaxPosition.x, 1e-3f) << "stopped at the end";
    Harness().StepSeconds(1.0f);
    EXPECT_NEAR(At(0).x, red.MaxPosition.x, 1e-3f) << "and held there";
    red.PressButton();
    Harness().StepSeconds(0.2f);
    EXPECT_LT(At(0).x, red.MaxPosition.x - 0.5f) << "a press leaves the end";

    // Blue's track runs up the right side.
    Car(1).PressButton();
    Harness().StepSeconds(4.0f);
    EXPECT_NEAR(At(1).y, Car(1).MinPosition.y, 1e-3f);
}

TEST_F(BumperTest, ABotCarFollowsTheBallAlongItsTrackAndKeepsTheLastItSaw) {
    Start("Bumpercar", 1);
    BallPlayerscript& blue = Car(1);
    ASSERT_TRUE(blue.IsAIPlayer);
    // The ball lies still, so the bot's final place depends only on the ball's height. That is
    // 2.5, a little beyond where the track lets the car go.
    engine::GameObject* ball = Launch({2.0f, 2.5f}, {0.0f, 0.0f});
    Harness().StepSeconds(1.5f);
    EXPECT_NEAR(At(1).y, 2.35f, 0.1f) << "level with the ball, as far as the track goes";
    EXPECT_NEAR(At(1).x, kBumper.halfSize - kBumper.carInset, 1e-3f) << "never off its track";
    EXPECT_EQ(blue.Puck.Get(), ball);
}

TEST_F(BumperTest, ACarSpeedsUpASlowMetalBallButNotAFastOne) {
    struct Case {
        float speed;
        float expected;
    };
    // The ball at 4 has to leave at 6, while the one already at 6 must not gain anything.
    for (const Case& c : {Case{4.0f, 6.0f}, Case{6.0f, 6.0f}}) {
        Start("Bumpercar", 4);
        const glm::vec2 car = At(0);
        // Dropped from 1.5 above the car, the slower ball needs at most 0.375 s to arrive, so both
        // have bounced by the time the speed is read.
        engine::GameObject* ball = Launch({car.x, car.y + 1.5f}, {0.0f, -c.speed});
        ball->SetLayer(10);
        Harness().StepSeconds(0.6f);
        const glm::vec2 velocity = ball->GetComponent<engine::Rigidbody2D>()->Velocity();
        // Moving up again shows that the ball did hit the car; the length alone would also fit a
        // ball that missed at speed 6.
        EXPECT_GT(velocity.y, 0.0f) << c.speed;
        EXPECT_NEAR(glm::length(velocity), c.expected, 0.05f) << c.speed;
    }
}

TEST_F(BumperTest, ALightBallScoresItsOwnerOnceAndOwnGoalsTakeAPointWithinZeroToFive) {
    Start("Bumpercar2", 4);
    BumperLightGameController& round = Light();
    // The owner is carried in the ball's name, so renaming it has the effect of a touch by that
    // seat. This is done after the launch because OnObjectSpawn sets the name back to unowned.
    auto owned = [&](int owner, int goal) {
        engine::GameObject* ball = Launch(BeforeGoal(goal), IntoGoal(goal));
        ball->SetName(std::string(shell::kSeatFigureNames[owner]));
        return ball;
    };
    owned(0, 3);
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(round.Score(0), 1) << "Red's ball in Yellow's goal";
    owned(0, 0);
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(round.Score(0), 0) << "an own goal";
    owned(0, 0);
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(round.Score(0), 0) << "never below 0";

    // A ball nobody touched scores nothing, also one the pool hands out again.
    engine::GameObject* reused = owned(1, 0);
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(round.Score(1), 1);
    reused->GetComponent<LightBall>()->OnObjectSpawn();
    EXPECT_EQ(reused->Name(), LightBall::kUnowned);
    Launch(BeforeGoal(2), IntoGoal(2));
    Harness().StepSeconds(0.5f);
    // Blue's 1 is from the ball before; the unowned ball in Green's goal changed no score.
    EXPECT_EQ(round.Scores(), (std::array<int, 4>{0, 1, 0, 0}));

    // Four points leave Yellow one short. The fifth reaches the limit, but the round ends only
    // when the next frame looks at the scores.
    round.AddPoint(3);
    round.AddPoint(3);
    round.AddPoint(3);
    round.AddPoint(3);
    EXPECT_FALSE(round.IsGameOver);
    round.AddPoint(3);
    Harness().Step(1);
    EXPECT_TRUE(round.IsGameOver) << "the end comes the frame a seat reaches 5";
    // Reopened by hand, so that it is the limit that keeps the score at 5 and not the round being
    // over.
    round.IsGameOver = false;
    round.IsStart = true;
    round.AddPoint(3);
    EXPECT_EQ(round.Score(3), kBumper.winPoints) << "5 at most";
}

TEST_F(BumperTest, ACarThatTouchesALightBallMakesItItsOwn) {
    Start("Bumpercar2", 4);
    const glm::vec2 car = At(2);
    // Comes at Green's car from the inner side of the field and covers the 1.5 in at most 0.3 s.
    engine::GameObject* ball = Launch({car.x + 1.5f, car.y}, {-5.0f, 0.0f});
    ball->SetLayer(10);
    Harness().StepSeconds(0.6f);
    EXPECT_EQ(ball->Name(), "PlayerGreen");
    EXPECT_EQ(ball->GetComponent<LightBall>()->PlayerKey, "ColorGreen");
    // The ball arrived at 5 to the left and has to leave to the right, faster by the car's factor,
    // with a little allowed for losses in the bounce.
    EXPECT_GT(ball->GetComponent<engine::Rigidbody2D>()->Velocity().x, 5.0f * kBumper.lightCarBoost - 0.05f);
}

TEST_F(BumperTest, LightBallPointsRankLikeATimedRound) {
    Start("Bumpercar2", 4, 0, 1);
    BumperLightGameController& round = Light();
    const int points[4] = {5, 3, 3, 0};
    // All points are given before any frame runs. Red's fifth would otherwise end the round before
    // the others had theirs.
    for (int seat = 0; seat < 4; ++seat) {
        for (int i = 0; i < points[seat]; ++i) {
            round.AddPoint(seat);
        }
    }
    ASSERT_TRUE(PlayToOutcome(1.0f));
    // Blue and Green share second place and both get 2; Red gets 3 and Yellow, last, gets 0.
    EXPECT_EQ(NewCounts(), (std::array<std::optional<int>, 4>{3, 2, 2, 0}));
}

}  // namespace
}  // namespace minigames
