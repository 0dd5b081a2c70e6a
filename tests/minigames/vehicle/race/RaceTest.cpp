/*
 * Plays RaceMap1 rounds and checks lap counting, both ways of ending a race, points, car speeds,
 * pushing and bot steering. Laps are not driven for real: Drive feeds zone names to LapZone in a
 * chosen order, so a test decides who finishes when without any physics. In GameMode 0 a car is
 * home after three laps; in mode 1 the last car that has not crossed the line is removed, stage by
 * stage. With cups at 0 a race names only its winner, while a tournament also writes points. The
 * tests of motion set a car's body or fields directly and then step the harness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "minigames/vehicle/race/CanvasLapsScript.h"
#include "minigames/vehicle/race/RaceCar.h"
#include "minigames/vehicle/race/RaceGameController.h"
#include "minigames/vehicle/race/RacePoints.h"
#include "minigames/vehicle/race/RaceSprites.h"
#include "minigames/vehicle/race/RaceTuning.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

// One complete lap in the order LapZone demands.
const std::vector<std::string> kLap = {"Track1", "Track2", "Track3", "Finish"};

class RaceTest : public testsupport::RoundFixture {
protected:
    // `more` is taken by value, so the GameMode entry can be appended without changing the
    // caller's list.
    void Start(int players, int needBot, int cups, int mode = 0,
               std::vector<std::pair<std::string, int>> more = {}) {
        more.emplace_back("GameMode", mode);
        ASSERT_TRUE(
            StartRound("RaceMap1", {.players = players, .needBot = needBot, .cups = cups, .settings = more}));
    }
    RaceGameController& Race() { return RoundAs<RaceGameController>(); }
    // Gives the person's figure with no fallback to a bot, so a test must pick Car or Bot by who
    // drives the seat.
    RaceCar& Car(int seat) { return *Round().Player[static_cast<size_t>(seat)]->GetComponent<RaceCar>(); }
    RaceCar& Bot(int seat) {
        return *Round().AiPlayer[static_cast<size_t>(seat - 1)]->GetComponent<RaceCar>();
    }
    // Acts at once, without stepping the harness, so the order of these calls is the order of the
    // crossings.
    static void Drive(RaceCar& car, const std::vector<std::string>& zones) {
        for (const std::string& zone : zones) {
            car.LapZone(zone);
        }
    }
};

TEST_F(RaceTest, ALapCountsOnlyThroughTheThreeCheckpointsAndTheLineInOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> zones;
        int laps;
    };
    // Track1 sets the count to 1, each new checkpoint after it adds one, and the line gives a lap
    // only at 3. For Track1, Track2, Track1, Track3, Finish the count goes 1, 2, 1, 2, so the line
    // counts nothing.
    const std::vector<Case> cases = {
        {"in order", kLap, 1},
        {"the first crossing at the start does not count",
         {"Finish", "Track1", "Track2", "Track3", "Finish"},
         1},
        {"Track1 missed: the count reaches 2", {"Track2", "Track3", "Finish"}, 0},
        {"back over Track1 after Track2 restarts at 1",
         {"Track1", "Track2", "Track1", "Track3", "Finish"},
         0},
        {"a restarted count can still be completed",
         {"Track1", "Track2", "Track1", "Track2", "Track3", "Finish"},
         1},
        {"touching a checkpoint twice counts it once",
         {"Track1", "Track1", "Track2", "Track2", "Track3", "Track3", "Finish"},
         1},
        {"no line, no lap", {"Track1", "Track2", "Track3"}, 0},
        {"two laps", {"Track1", "Track2", "Track3", "Finish", "Track1", "Track2", "Track3", "Finish"}, 2},
    };
    for (const Case& c : cases) {
        // A new round for each case, so that no checkpoint or lap carries over.
        Start(4, 0, 0);
        RaceCar& red = Car(0);
        Drive(red, c.zones);
        EXPECT_EQ(red.Laps, c.laps) << c.what;
        EXPECT_EQ(Race().ColorCount[0], c.laps) << c.what;
    }
}

TEST_F(RaceTest, NoLapCountsBeforeTheStartOrAfterTheCarHasStopped) {
    // Loads without waiting for the start, so the cars are still held and LapZone has to ignore
    // the whole lap.
    LoadRound("RaceMap1", {.players = 4});
    Harness().Step(2);
    RaceCar& red = Car(0);
    ASSERT_FALSE(red.IsSMove);
    Drive(red, kLap);
    EXPECT_EQ(red.Laps, 0);
}

TEST_F(RaceTest, TheLapDisplayShowsEachSeatsLapsOutOfThree) {
    Start(2, 0, 0);
    auto* laps = engine::GameObject::Find("RoundCanvas")->GetComponent<CanvasLapsScript>();
    ASSERT_NE(laps, nullptr);
    EXPECT_EQ(laps->LapsText[1]->GetText(), "0/3");
    Drive(Car(1), kLap);
    Drive(Car(1), kLap);
    // The display refreshes only every lapDisplayEvery steps. One step more than that makes sure a
    // refresh has happened, wherever in the interval the laps were added.
    Harness().Step(kRace.lapDisplayEvery + 1);
    EXPECT_EQ(laps->LapsText[1]->GetText(), "2/3");
    EXPECT_EQ(laps->LapsText[0]->GetText(), "0/3");
    EXPECT_FALSE(Round().UIelements[2]->ActiveSelf()) << "no pill for a seat nobody plays";
    EXPECT_TRUE(Round().UIelements[1]->ActiveSelf());
}

TEST_F(RaceTest, QuickGameTheFirstCarHomeWinsAndEveryOtherStops) {
    Start(4, 0, 0);
    // Red gets two laps first, so being ahead for a while is shown not to be enough; Green is the
    // first to complete three.
    for (int lap = 0; lap < 2; ++lap) {
        Drive(Car(0), kLap);
    }
    Drive(Car(2), kLap);
    Drive(Car(2), kLap);
    Drive(Car(2), kLap);
    EXPECT_TRUE(Race().IsGameOver);
    EXPECT_EQ(Race().PlayerName, "PlayerGreen");
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(Car(seat).IsSMove) << seat;
    }
    // This would be Red's third lap, but it comes after the end and must not add a name.
    Drive(Car(0), kLap);
    EXPECT_EQ(Race().Names, std::vector<std::string>{"PlayerGreen"}) << "no second place";
    EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json::array({"Green"}));
    // An empty optional means that the seat's count was not written, which differs from a written
    // 0.
    for (const auto& count : NewCounts()) {
        EXPECT_FALSE(count.has_value()) << "a quick game writes no points";
    }
}

TEST_F(RaceTest, TournamentWaitsForEveryCarAndPaysByFinishOrder) {
    Start(4, 0, 1);
    // The order home is Blue, Red, Yellow and then Green, which pays 3, 2, 1 and 0.
    for (int seat : {1, 0, 3}) {
        for (int lap = 0; lap < 3; ++lap) {
            Drive(Car(seat), kLap);
        }
        EXPECT_FALSE(Race().IsGameOver) << "the race goes on until every car is home";
        EXPECT_FALSE(Car(seat).IsSMove) << "a car that is home no longer drives";
    }
    for (int lap = 0; lap < 3; ++lap) {
        Drive(Car(2), kLap);
    }
    ASSERT_TRUE(Race().IsGameOver);
    const auto counts = NewCounts();
    EXPECT_EQ(counts[1], 3);
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[3], 1);
    EXPECT_EQ(counts[2], 0);
}

// Calls the scoring function on its own, without a round. `order` lists figures from first to
// last, while inPlay and points are indexed by seat: Red, Blue, Green, Yellow.
TEST(RaceFinishPoints, PlacesByTheNumberOfCars) {
    struct Case {
        std::vector<std::string> order;
        std::array<bool, 4> inPlay;
        std::array<std::optional<int>, 4> points;
    };
    // First place earns 3, second 2, and the last car in play 0, so 1 point is paid only among
    // four cars. A seat not in play gets no value. In the first case Blue's 3 stands at index 1
    // and Yellow's 1 at index 3.
    const std::vector<Case> cases = {
        {{"PlayerBlue", "PlayerRed", "PlayerYellow", "PlayerGreen"}, {true, true, true, true}, {2, 3, 0, 1}},
        {{"PlayerGreen", "PlayerRed", "PlayerBlue"}, {true, true, true, false}, {2, 0, 3, std::nullopt}},
        {{"PlayerBlue", "PlayerRed"}, {true, true, false, false}, {0, 3, std::nullopt, std::nullopt}},
        // A car nobody drove is placed last with 0.
        {{"PlayerBlue", "PlayerYellow", "PlayerGreen"}, {true, true, true, true}, {0, 3, 1, 2}},
        {{"PlayerBlue"}, {true, true, false, false}, {0, 3, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        const shell::RoundResult result = RaceFinishPoints(c.order, c.inPlay, 1);
        EXPECT_FALSE(result.tie);
        EXPECT_EQ(result.points, c.points) << c.order.front();
        EXPECT_TRUE(result.winners[shell::SeatOfFigureName(c.order.front())]);
    }
    // With nobody home the result is a tie, and all four seats get 0, even those not in play.
    const shell::RoundResult nobody = RaceFinishPoints({}, {true, true, false, false}, 1);
    EXPECT_TRUE(nobody.tie);
    EXPECT_EQ(nobody.points, (std::array<std::optional<int>, 4>{0, 0, 0, 0}));
    // The last argument is 0 for a quick game: the winner is named, but every seat's points stay
    // empty.
    const shell::RoundResult quick = RaceFinishPoints({"PlayerBlue"}, {true, true, true, true}, 0);
    EXPECT_TRUE(quick.winners[1]);
    EXPECT_EQ(quick.points, (std::array<std::optional<int>, 4>{}));
}

TEST_F(RaceTest, EliminationThreeCrossingsRemoveTheFourthCarAndACarCrossingTwiceCountsOnce) {
    Start(4, 0, 1, 1);
    Drive(Car(0), kLap);
    Drive(Car(0), kLap);
    // RemoveIndex counts the cars that have crossed in the current stage. Red's second crossing
    // leaves it at 1 and adds no lap.
    EXPECT_EQ(Race().RemoveIndex, 1) << "a second crossing before the elimination counts nothing";
    EXPECT_EQ(Car(0).Laps, 1);
    Drive(Car(1), kLap);
    EXPECT_EQ(Race().ActivePlayers.size(), 4u);
    // The third different car to cross leaves Green as the only one missing. Green goes out, and
    // the list and the count start again for the three that remain.
    Drive(Car(3), kLap);
    EXPECT_EQ(Race().ActivePlayers.size(), 3u) << "Green had not crossed";
    EXPECT_TRUE(Race().ListNames.empty());
    EXPECT_EQ(Race().RemoveIndex, 0);
    EXPECT_EQ(Race().Eliminated, std::vector<int>{2});
    EXPECT_NE(engine::GameObject::Find("CarExplosion"), nullptr);
    // One step for the removal to take effect before the name is looked up.
    Harness().Step(1);
    EXPECT_EQ(engine::GameObject::Find("PlayerGreen"), nullptr);

    // Three cars now need two crossings to drop one, and the last two need only one.
    Drive(Car(3), kLap);
    Drive(Car(1), kLap);  // Red is out
    Drive(Car(1), kLap);  // Yellow is out: Blue is the last car left
    ASSERT_TRUE(Race().IsGameOver);
    // Points follow the eliminations backwards: Green went first and gets 0, then Red 1, Yellow 2,
    // and Blue, the last one left, 3.
    const auto counts = NewCounts();
    EXPECT_EQ(counts[1], 3);
    EXPECT_EQ(counts[3], 2);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[2], 0);
}

TEST_F(RaceTest, EliminationWithTwoCarsEndsAtTheFirstCrossingAndWritesBoth) {
    // Old counts of 2 are stored beforehand, so a seat that the race failed to write would still
    // show 2.
    Start(2, 0, 1, 1, {{"RedNewCount", 2}, {"BlueNewCount", 2}});
    Drive(Car(1), kLap);
    ASSERT_TRUE(Race().IsGameOver);
    EXPECT_EQ(Race().PlayerName, "PlayerBlue");
    const auto counts = NewCounts();
    EXPECT_EQ(counts[1], 3);
    EXPECT_EQ(counts[0], 0) << "no seat keeps an old value";
}

TEST_F(RaceTest, EliminationQuickGameTheLastCarLeftWins) {
    Start(3, 0, 0, 1);
    Drive(Car(0), kLap);
    Drive(Car(2), kLap);  // Blue is out
    EXPECT_FALSE(Race().IsGameOver);
    // Only Green and Red are left at this point, so this single crossing decides the race.
    Drive(Car(2), kLap);  // Red is out
    ASSERT_TRUE(Race().IsGameOver);
    EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json::array({"Green"}));
}

TEST_F(RaceTest, TheSpeedComesFromTheBoughtCarAndABotAddsHalf) {
    EXPECT_FLOAT_EQ(RaceCar::SpeedOfCar(9, false), 7.7f);
    EXPECT_FLOAT_EQ(RaceCar::SpeedOfCar(9, true), 8.2f);
    EXPECT_FLOAT_EQ(RaceCar::SpeedOfCar(1, false), 7.2f);
    EXPECT_FLOAT_EQ(RaceCar::SpeedOfCar(17, false), 7.6f);
    // With one person, Red is driven by hand and Blue and Green are bots. 99 and -3 lie on either
    // side of the valid car numbers.
    Start(1, 0, 0, 0, {{"CarBlue", 9}, {"CarRed", 99}, {"CarGreen", -3}});
    EXPECT_FLOAT_EQ(Bot(1).speed, 8.2f);
    EXPECT_EQ(Bot(1).Model->Sprite(), RaceCarSprite(9));
    // A stored number outside the models is car 1 in look and in speed.
    EXPECT_FLOAT_EQ(Car(0).speed, 7.2f);
    EXPECT_EQ(Car(0).Model->Sprite(), RaceCarSprite(1));
    // Green's -3 also falls back to car 1, and the bot's half is added: 7.2 + 0.5 = 7.7.
    EXPECT_FLOAT_EQ(Bot(2).speed, 7.7f);
}

TEST_F(RaceTest, ACarIsPushedOnlyWhileTheStickIsHeldAndCoastsAboveThree) {
    Start(4, 0, 0);
    RaceCar& red = Car(0);
    Harness().HoldStick(0, {1.0f, 0.0f});  // straight along the road: one axis is enough
    Harness().StepSeconds(0.6f);
    EXPECT_GT(red.MoveSpeed, 1.0f);
    Harness().ReleaseStick(0);
    Harness().StepSeconds(0.5f);
    // Read half a second after the release, so both readings fall in the time when nothing pushes
    // the car.
    const float coasting = red.MoveSpeed;
    Harness().StepSeconds(0.3f);
    EXPECT_LT(red.MoveSpeed, coasting) << "released: it rolls out";

    // The speed is set straight to 4, above the limit of 3, so with the stick held any gain would
    // show as a value of 4 or more.
    red.rb->SetVelocity(red.Forward() * 4.0f);
    Harness().HoldStick(0, {1.0f, 0.0f});
    Harness().Step(3);
    EXPECT_LT(red.MoveSpeed, 4.0f) << "above 3 the stick adds nothing";
}

TEST_F(RaceTest, ABoostAddsImpulsesForAFifthOfASecondEvenAboveTheCoastingSpeed) {
    Start(4, 0, 0);
    RaceCar& red = Car(0);
    // At 3.5 the stick would add nothing, so a speed above 5 can only come from the boost.
    red.rb->SetVelocity(red.Forward() * 3.5f);
    red.Boost();
    EXPECT_TRUE(red.WhiteBody->ActiveSelf()) << "the car flashes";
    Harness().StepSeconds(0.1f);
    EXPECT_TRUE(red.IsBonus);
    EXPECT_GT(red.MoveSpeed, 5.0f);
    // The first check falls at 0.1 s, inside the fifth of a second, and this one at 0.4 s, after
    // its end. The timer must be back at 0 for the next boost.
    Harness().StepSeconds(0.3f);
    EXPECT_FALSE(red.IsBonus);
    EXPECT_FLOAT_EQ(red.BonusTimer, 0.0f);
}

TEST_F(RaceTest, AStuckBotGoesBackTwoWaypointsRoundTheClosedPath) {
    Start(1, 0, 0);
    RaceCar& bot = Bot(1);
    // The bot is kept from driving, so it changes place only by the reset.
    bot.IsSMove = false;
    const int count = static_cast<int>(bot.nodes.size());
    ASSERT_GT(count, 3);
    bot.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Harness().Step(1);
    bot.curnode = 1;
    // Set by hand in place of a real contact with an obstacle.
    bot.IsRestartTimer = true;
    Harness().StepSeconds(1.5f);
    bot.IsRestartTimer = false;  // contact ends: the count stops but keeps its time
    // If this pause counted too, the timer would reach 3.5 s and the bot would have been moved
    // already.
    Harness().StepSeconds(2.0f);
    EXPECT_NEAR(bot.Restarttimer, 1.5f, 0.05f);
    EXPECT_EQ(bot.curnode, 1);
    bot.IsRestartTimer = true;
    // The 1.5 s kept from before and at most 1.1 s more bring the reset within 2.6 s of counted
    // contact.
    ASSERT_TRUE(Harness().StepUntil([&] { return bot.curnode != 1; }, 1.1f));
    // Two back from index 1 is -1, which wraps round to count - 1.
    EXPECT_EQ(bot.curnode, count - 1) << "before the first waypoint comes the last";
    EXPECT_NEAR(bot.GetTransform().Position().x, bot.nodes[static_cast<size_t>(count - 1)].x, 0.3f);
    EXPECT_NEAR(bot.GetTransform().Position().y, bot.nodes[static_cast<size_t>(count - 1)].y, 0.3f);
    EXPECT_LT(bot.Restarttimer, 0.5f);
}

TEST_F(RaceTest, TheWaypointIndexWrapsFromTheLastToTheFirst) {
    Start(1, 0, 0);
    RaceCar& bot = Bot(2);
    const int last = static_cast<int>(bot.nodes.size()) - 1;
    bot.curnode = last;
    // Placed exactly on the last waypoint, so it counts as reached and the index has to move on
    // past the end of the list.
    bot.GetTransform().SetPosition(glm::vec3(bot.nodes[static_cast<size_t>(last)], 0.0f));
    bot.CheckWaypointDistance();
    EXPECT_EQ(bot.curnode, 0);
}

TEST_F(RaceTest, ABotWhoseTwoFeelersSeeBarriersSteersBySixTimesTheBearing) {
    Start(1, 0, 0);
    RaceCar& bot = Bot(3);
    // Nose first into a corner of tyres: both rays meet a barrier.
    bot.GetTransform().SetPosition({6.94f, -3.24f, 0.0f});
    bot.GetTransform().SetEulerAngles({0.0f, 0.0f, -45.0f});
    bot.curnode = 3;
    const glm::vec2 to = bot.nodes[3] - glm::vec2(6.94f, -3.24f);
    const float bearing = glm::degrees(std::atan2(to.y, to.x));
    // Copied before Sensors runs, because that call turns the car and the expected turn starts
    // from here.
    const glm::quat before = bot.GetTransform().Rotation();
    bot.Sensors();
    ASSERT_TRUE(bot.avoiding);
    // The target angle is six times the bearing from the car to waypoint 3, and the car turns only
    // a fraction of the way towards it in one call.
    const glm::quat expected =
        glm::slerp(before, glm::angleAxis(glm::radians(6.0f * bearing), glm::vec3(0, 0, 1)),
                   0.02f * kRace.avoidTurnRate);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared; 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(bot.GetTransform().Rotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(RaceTest, ARaceNobodyDrivesStillEndsInATournament) {
    Start(2, 0, 1);
    // No stick is held and there are no bots, so only the idle rule can end this race. The extra 2
    // s are slack for the wait.
    ASSERT_TRUE(Harness().StepUntil([&] { return Race().IsGameOver; }, kRace.idleAfter + 2.0f));
    EXPECT_TRUE(shell::RunReport::Outcome()["tie"].get<bool>());
    const auto counts = NewCounts();
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 0);
}

TEST_F(RaceTest, AnIdlePersonIsPlacedLastOnceTheBotsAreHome) {
    Start(1, 0, 1);
    // The idle time has run out for the person, but the race must not end while bots are still on
    // the road.
    Harness().StepSeconds(kRace.idleAfter + 1.0f);
    EXPECT_FALSE(Race().IsGameOver) << "the bots are still racing";
    // Brings all three bots home. The race then ends without a single lap from the person, who
    // gets 0.
    for (int seat = 1; seat < 4; ++seat) {
        for (int lap = 0; lap < 3; ++lap) {
            Drive(Bot(seat), kLap);
        }
    }
    ASSERT_TRUE(Race().IsGameOver);
    EXPECT_EQ(NewCounts()[0], 0);
}

}  // namespace
}  // namespace minigames
