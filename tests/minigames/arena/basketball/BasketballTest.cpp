/*
 * Plays basketball rounds in the scene harness and checks the tutorial, scoring, stealing, the lit
 * layers of the second court, the car alarms and how the ball keeps to the court. Most tests start
 * a round, fetch players or scene objects by seat or name, and call the trigger and collision
 * handlers directly instead of waiting for physics to bring things together. The last test is
 * different: it steps the real simulation and looks at the ball after each step. Helpers look
 * objects up afresh on each call, so they follow a newly loaded scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/basketball/BallPrefabScript.h"
#include "minigames/arena/basketball/BasketBallGameController.h"
#include "minigames/arena/basketball/BasketballPlayer.h"
#include "minigames/arena/basketball/CarAlarmScript.h"
#include "minigames/arena/basketball/PointLayerActivator.h"
#include "shell/achievements/AlarmAchieve.h"
#include "shell/pools/ObjectPoller.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class BasketballTest : public testsupport::RoundFixture {
protected:
    void Start(const std::string& scene, int players) {
        ASSERT_TRUE(StartRound(scene, {.players = players, .needBot = 1}));
    }
    BasketBallGameController& Controller() { return RoundAs<BasketBallGameController>(); }
    // Finds whoever plays the seat. A person's figure that is switched off means the seat belongs
    // to the AI figure, and that list starts at seat 1, so seat 2 is AiPlayer[1]. Seat 0 has no AI
    // figure to fall back on. Call it once the seats are switched on.
    BasketballPlayer& Player(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<BasketballPlayer>();
    }
    engine::Collider2D& Named(const char* name) {
        return *harness_->Find(name)->GetComponent<engine::Collider2D>();
    }
    // A ball thrown by `seat` worth `value`, fresh from its pool.
    BallPrefabScript& Thrown(int seat, int value) {
        engine::GameObject* ball =
            shell::ObjectPoller::Instance->SpawnFromPool("Ball1", {0, 0, 0}, {1, 0, 0, 0});
        // The ball carries its thrower's name, and that is how a hit finds the seat to credit.
        ball->SetName(Player(seat).Name());
        auto* script = ball->GetComponent<BallPrefabScript>();
        script->PushTheBall();
        // Set after the push, so the wanted value stands whatever the push does to it.
        script->ScoreCount = value;
        return *script;
    }
};

TEST_F(BasketballTest, TheFirstPlayWaitsBehindTheTutorialAndLaterPlaysStartAtOnce) {
    struct Case {
        int stored;
        bool tutorial;
    };
    // A number other than 0 or 1 (a damaged backup) shows the tutorial as on a first play.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{7, true}}) {
        SCOPED_TRACE(c.stored);
        LoadRound("BasketBall", {.players = 2});
        harness_->Store().SetInt("BasketTutorial", c.stored);
        // Loaded again so that the scene starts up with the number just stored.
        harness_->Load("BasketBall");
        harness_->StepSeconds(3.0f);
        EXPECT_EQ(Controller().IsTutorial, c.tutorial);
        EXPECT_EQ(Controller().IsStart, !c.tutorial);
        // Behind the tutorial the clock still shows the full 85. Otherwise the 3 s cover the start
        // delay and a couple of seconds of play.
        EXPECT_EQ(Controller().TimerText[0]->GetText(), c.tutorial ? "85" : "83");
        if (c.tutorial) {
            EXPECT_FALSE(Controller().Player[0]->ActiveSelf()) << "no seat before the button";
            ASSERT_TRUE(harness_->Press("CloseTutorial"));
            // The button stores the flag at once, while play begins only after a further delay.
            EXPECT_EQ(harness_->Store().GetInt("BasketTutorial"), 1);
            harness_->StepSeconds(1.3f);
            EXPECT_TRUE(Controller().IsStart);
        }
    }
}

TEST_F(BasketballTest, AThrowIsWorthTheZoneEnteredLast) {
    Start("BasketBall", 4);
    BasketballPlayer& red = Player(0);
    // The order 3, 1, 2 goes down and then up, so neither keeping the highest zone nor adding them
    // together would pass.
    red.OnTriggerEnter2D(Named("Line3"));
    EXPECT_EQ(red.ScoreCount, 3);
    red.OnTriggerEnter2D(Named("Line1"));
    EXPECT_EQ(red.ScoreCount, 1);
    red.OnTriggerEnter2D(Named("Line2"));
    EXPECT_EQ(red.ScoreCount, 2);
}

// A throw scores its value for its thrower once, however often it drops back through the ring,
// and a ball that goes in after the final whistle scores nothing.
TEST_F(BasketballTest, AThrowScoresOnceAndNothingScoresAfterTheEnd) {
    Start("BasketBall", 4);
    engine::Collider2D& hoop = Named("Hoop");
    BallPrefabScript& ball = Thrown(2, 3);
    ball.OnTriggerEnter2D(hoop);
    ball.OnTriggerEnter2D(hoop);
    EXPECT_EQ(Controller().Score(2), 3);
    Thrown(1, 0).OnTriggerEnter2D(hoop);
    EXPECT_EQ(Controller().Score(1), 0) << "a throw from a dead zone is worth nothing";
    // Brings the end within a few steps instead of playing the whole clock down.
    Controller().time = 0.05f;
    ASSERT_TRUE(harness_->StepUntil([this] { return Controller().IsGameOver; }, 1.0f));
    // A fresh ball, so the rule that a throw scores once can't be what refuses it. Counting it
    // would give 5.
    Thrown(2, 2).OnTriggerEnter2D(hoop);
    EXPECT_EQ(Controller().Score(2), 3);
}

TEST_F(BasketballTest, AStolenBallKeepsItsKindAndLeavesItsCarrier) {
    Start("BasketBall", 4);
    BasketballPlayer& red = Player(0);
    BasketballPlayer& blue = Player(1);
    red.SetBall();
    // A kind picked by hand, so that the check on blue shows it was taken over from red.
    red.BallNum = 3;
    engine::Collision2D hit;
    // The handler sees only what was touched: here the ball that red is carrying. Red's tag must
    // then go back to "Player" while blue's becomes "Rocket", the tag of a carrier.
    hit.gameObject = red.MyBall;
    blue.OnCollisionEnter2D(hit);
    EXPECT_TRUE(blue.IsHaveBall);
    EXPECT_EQ(blue.BallNum, 3);
    EXPECT_FALSE(red.IsHaveBall);
    EXPECT_TRUE(red.CompareTag("Player"));
    EXPECT_TRUE(blue.CompareTag("Rocket"));
    hit.gameObject = blue.MyBall;
    blue.OnCollisionEnter2D(hit);
    EXPECT_TRUE(blue.IsHaveBall) << "nobody steals their own ball";
}

TEST_F(BasketballTest, OnTheSecondCourtOnlyTheLitLayerCountsAndEachChangeResetsTheThrow) {
    Start("BasketBall2", 4);
    auto* layers = harness_->Find("Main Camera")->GetComponent<PointLayerActivator>();
    ASSERT_NE(layers, nullptr);
    // PosNum stays 0 until a layer is lit, and the index below needs it to be at least 1.
    ASSERT_TRUE(harness_->StepUntil([&] { return Player(0).PosNum != 0; }, 3.0f))
        << "the first layer at 2.15 s";
    BasketballPlayer& red = Player(0);
    const int lit = red.PosNum;
    // PosNum counts from 1 and the layers from 0, hence the minus one. The layer's first child
    // holds the collider.
    engine::Collider2D& zone = *layers->PointLayer[static_cast<size_t>(lit - 1)]
                                    ->GetTransform()
                                    .GetChild(0)
                                    .Owner()
                                    .GetComponent<engine::Collider2D>();
    red.OnTriggerStay2D(zone);
    EXPECT_EQ(red.ScoreCount, lit);
    // Goes round the three layers, 1 to 2, 2 to 3 and 3 to 1, so it never gives the lit one again.
    // The same zone is now worth nothing.
    red.PosNum = lit % 3 + 1;  // as if another layer were lit
    red.OnTriggerStay2D(zone);
    EXPECT_EQ(red.ScoreCount, 0);
    red.ScoreCount = 2;
    // Makes the next change due now. The 2 set by hand just before shows that the change itself
    // clears the throw.
    layers->ChangeTimer = layers->NeedTimer;
    harness_->Step(2);
    EXPECT_EQ(red.ScoreCount, 0) << "every change starts the throws from nothing";
}

TEST_F(BasketballTest, ParkedCarsRaiseTheirAlarmsAndTheFifthUnlocksTheAchievementAlone) {
    Start("BasketBall", 1);
    std::vector<CarAlarmScript*> cars;
    // The cars have no tag of their own, so they are picked out by their component.
    for (engine::GameObject* car : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
        if (auto* alarm = car->GetComponent<CarAlarmScript>()) {
            cars.push_back(alarm);
        }
    }
    ASSERT_FALSE(cars.empty());
    CarAlarmScript& car = *cars.front();
    EXPECT_GE(car.NeedPoints, 2);
    EXPECT_LE(car.NeedPoints, 4);
    auto* alarms = harness_->Find("AlarmAchieve")->GetComponent<shell::AlarmAchieve>();
    int hits = 0;
    // NeedPoints is drawn anew after an alarm, from 2 to 4 for the first and from 4 to 9
    // afterwards. Counting hits up to the first alarm checks that the number is really used.
    while (alarms->AlarmCount < 1) {
        car.AddPoints();
        ++hits;
    }
    EXPECT_GE(hits, 2);
    EXPECT_LE(hits, 4);
    EXPECT_GE(car.NeedPoints, 4);
    EXPECT_LE(car.NeedPoints, 9);
    // AlarmCount adds up over the round, so one car can raise all the alarms that are needed.
    while (alarms->AlarmCount < 4) {
        car.AddPoints();
    }
    EXPECT_EQ(harness_->Store().GetInt("Achive14"), 0);
    while (alarms->AlarmCount < 5) {
        car.AddPoints();
    }
    EXPECT_EQ(harness_->Store().GetInt("Achive14"), 1);
}

// The court's solver sweeps nothing: no throw may be fast enough to cross the fence or the board
// within one step. Throws from close by, straight and into a corner, stay on the court.
TEST_F(BasketballTest, ThrowsAtTheFenceAndTheBoardStayOnTheCourt) {
    struct Throw {
        glm::vec2 from;
        float degrees;
        // For most throws this equals the fence limit. The throw at the board from x = -5.8 has
        // the tighter -7.75, so a ball that got through the board would fail before it reached the
        // fence.
        float lowestX;  // the ball ends right of this
    };
    const Throw throws[] = {{{7.6f, 0.0f}, 0.0f, -8.4f},    {{0.0f, 3.8f}, 90.0f, -8.4f},
                            {{0.0f, -3.8f}, 270.0f, -8.4f}, {{7.6f, 3.8f}, 45.0f, -8.4f},
                            {{-7.6f, 3.8f}, 135.0f, -8.4f}, {{-5.8f, 0.7f}, 180.0f, -7.75f}};
    for (const char* scene : {"BasketBall", "BasketBall2"}) {
        Start(scene, 4);
        for (const Throw& aim : throws) {
            SCOPED_TRACE(::testing::Message() << scene << " from " << aim.from.x << "," << aim.from.y);
            // The angle turns about z: 0 throws to the right, 90 up and 180 to the left.
            engine::GameObject* ball = shell::ObjectPoller::Instance->SpawnFromPool(
                "Ball1", {aim.from, 0.0f}, glm::angleAxis(glm::radians(aim.degrees), glm::vec3(0, 0, 1)));
            ball->SetName(Player(0).Name());
            ball->GetComponent<BallPrefabScript>()->PushTheBall();
            // The position is checked after each step, so a ball that leaves and comes back is
            // caught as well. The loop ends early if the ball is switched off.
            for (int frame = 0; frame < 60 && ball->ActiveInHierarchy(); ++frame) {
                harness_->Step();
                const glm::vec3 at = ball->GetTransform().Position();
                ASSERT_LT(std::abs(at.x), 8.4f) << "frame " << frame;
                ASSERT_LT(std::abs(at.y), 4.6f) << "frame " << frame;
                ASSERT_GT(at.x, aim.lowestX) << "frame " << frame;
            }
            // Takes the ball off the court so that it can't get in the way of the next throw.
            ball->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace minigames
