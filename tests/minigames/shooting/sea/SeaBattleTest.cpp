/*
 * Plays SeaBattle rounds in which the tests place the target ships themselves and fire slings at
 * them through the stick. Start turns the spawner off and removes the ships already there, so a
 * missing "Ship" tag later means that the parked ship was sunk. A shot needs a loaded sling, a
 * drawn stick and a release, and the ball then flies opposite to the pull. The ball carries its
 * shooter's ship name, and a hit scores by whether the ship has the shooter's colour. The
 * parameterised suite at the end follows Red's points into the stored achievement count.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextRenderer.h"
#include "minigames/common/SharkScript.h"
#include "minigames/shooting/sea/SeaBattleController.h"
#include "minigames/shooting/sea/SeaBattlePlayer.h"
#include "minigames/shooting/sea/SeaFigures.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class SeaBattleTest : public testsupport::RoundFixture {
protected:
    // The settings are written to the store before the round, where the achievement test reads the
    // same keys back afterwards.
    void Start(int players, int needBot = 0, int cups = 0,
               std::vector<std::pair<std::string, int>> settings = {}) {
        ASSERT_TRUE(StartRound(
            "SeaBattle",
            {.players = players, .needBot = needBot, .cups = cups, .settings = std::move(settings)}));
        // The test places its own ships.
        Harness().Find("ShipSpawner")->SetActive(false);
        // The spawner is off by now, so no new ship can appear behind this sweep.
        for (engine::GameObject* ship : engine::GameObject::FindGameObjectsWithTag("Ship")) {
            engine::Destroy(ship);
        }
        // One frame lets the destroyed ships leave the scene before a test searches by tag.
        Harness().Step(1);
    }
    SeaBattleController& Controller() { return RoundAs<SeaBattleController>(); }
    // A seat without a person falls back to its bot, one index lower: seat 1 is AiPlayer[0].
    SeaBattlePlayer& Cannon(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<SeaBattlePlayer>();
    }
    // Returns null when no ball is in flight, and the tests use that as the sign that nothing was
    // fired or that the ball is spent.
    static engine::GameObject* Ball() { return engine::GameObject::FindWithTag("CannonBall"); }
    // A ship of `seat`'s colour lying still at `at`.
    engine::GameObject* ParkShip(int seat, glm::vec3 at) {
        engine::GameObject* ship = MakeTargetShip(seat);
        ship->GetTransform().SetPosition(at);
        // The ship moves by its SharkScript, so zero speed is what keeps it where it was put.
        ship->GetComponent<SharkScript>()->speed = 0.0f;
        Harness().Step(1);
        return ship;
    }
    // Draws the person's sling with the stick pulled back and lets go.
    void PullAndLetGo(int seat, glm::vec2 stick = {0.0f, -1.0f}) {
        Harness().HoldStick(seat, stick);
        Harness().StepSeconds(0.5f);
        Harness().ReleaseStick(seat);
        // The release is noticed in the next frame, so the ball exists once this step is done.
        Harness().Step(1);
    }
};

TEST_F(SeaBattleTest, TheSlingDrawsWhileThePushedStickAimsFiresOnReleaseAndReloadsAfterTwoSeconds) {
    Start(2);
    SeaBattlePlayer& red = Cannon(0);
    ASSERT_TRUE(red.IsReady) << "a person's first ball is loaded";
    // Stepping with the stick untouched shows that a loaded sling alone is not taken for a
    // release.
    Harness().Step(3);
    EXPECT_EQ(Ball(), nullptr) << "a loaded sling that was never drawn does not fire";
    Harness().HoldStick(0, {0.0f, -1.0f});
    Harness().Step(2);
    EXPECT_TRUE(red.isFire);
    // isShoot is false while the sling is drawn and true from the shot until the next draw.
    EXPECT_FALSE(red.isShoot);
    EXPECT_EQ(Ball(), nullptr) << "drawing alone fires nothing";
    Harness().ReleaseStick(0);
    Harness().Step(1);
    engine::GameObject* ball = Ball();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Name(), "ShipRed") << "a ball carries its shooter's ship name";
    EXPECT_FALSE(red.IsReady);
    EXPECT_FALSE(red.FakeBall->ActiveSelf());
    Harness().StepSeconds(0.5f);
    EXPECT_GT(ball->GetComponent<engine::Rigidbody2D>()->Velocity().y, 0.0f) << "pulled back, it flies ahead";
    // The stick is held again well before the reload is over: 0.5 + 1.3 = 1.8 s is short of the
    // two seconds, and 0.3 s more passes them.
    Harness().HoldStick(0, {0.0f, -1.0f});
    Harness().StepSeconds(1.3f);
    EXPECT_TRUE(red.isShoot) << "no drawing before the reload";
    Harness().StepSeconds(0.3f);
    EXPECT_TRUE(red.IsReady);
    EXPECT_TRUE(red.FakeBall->ActiveSelf());
    // The new ball may have been loaded in the last frame, so the held stick gets one more frame
    // to draw it.
    Harness().Step(1);
    EXPECT_FALSE(red.isShoot) << "the held stick draws the new ball at once";
}

TEST_F(SeaBattleTest, PullingTheStickAsideFiresTheOtherWay) {
    Start(2);
    PullAndLetGo(0, {1.0f, 0.0f});
    Harness().StepSeconds(0.1f);
    ASSERT_NE(Ball(), nullptr);
    const glm::vec2 v = Ball()->GetComponent<engine::Rigidbody2D>()->Velocity();
    EXPECT_LT(v.x, 0.0f);
    // The flight may stray from the horizontal by a fifth of its sideways speed.
    EXPECT_NEAR(v.y, 0.0f, std::abs(v.x) * 0.2f);
}

TEST_F(SeaBattleTest, AHitSinksTheShipAndScoresPlusOneOnAnotherColourMinusOneOnItsOwn) {
    Start(2);
    const glm::vec3 ahead = Cannon(0).GetTransform().Position() + glm::vec3(0.0f, 3.0f, 0.0f);
    ParkShip(1, ahead);
    PullAndLetGo(0);
    // The parked ship is the one ship in the scene, so an empty search by tag means this ball sank
    // it.
    ASSERT_TRUE(Harness().StepUntil([] { return engine::GameObject::FindWithTag("Ship") == nullptr; }, 1.5f));
    EXPECT_EQ(Controller().Score(0), 1);
    engine::GameObject* label = Harness().Find("ScoreText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponentInChildren<engine::TextRenderer>()->GetText(), "+1");
    EXPECT_NE(Harness().Find("ShipRuin"), nullptr);
    EXPECT_EQ(Ball(), nullptr) << "the ball is spent";
    // Two seconds reload the sling. The first "+1" label must be gone by then too, because the
    // last check finds a label by name alone.
    Harness().StepSeconds(2.0f);
    ParkShip(0, ahead);
    PullAndLetGo(0);
    ASSERT_TRUE(Harness().StepUntil([] { return engine::GameObject::FindWithTag("Ship") == nullptr; }, 1.5f));
    // The first hit made it 1, and the point taken away now brings it back to 0.
    EXPECT_EQ(Controller().Score(0), 0) << "Red's own ship costs Red a point";
    EXPECT_EQ(Harness().Find("ScoreText")->GetComponentInChildren<engine::TextRenderer>()->GetText(), "-1");
}

TEST_F(SeaBattleTest, ASlowBallFallsShortWithASplash) {
    Start(2);
    PullAndLetGo(0);
    // The ball is destroyed during the wait, so it is held by a Ref whose IsValid can be asked; a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> ball = Ball();
    ASSERT_TRUE(ball.IsValid());
    // Starts far above the 3.6 limit, so the check below fails if no speed was ever read.
    float lastSpeed = 100.0f;
    ASSERT_TRUE(Harness().StepUntil(
        [&] {
            if (ball.IsValid()) {
                // Overwritten each frame while the ball lives, which leaves the speed from just
                // before it vanished.
                lastSpeed = glm::length(ball->GetComponent<engine::Rigidbody2D>()->Velocity());
            }
            return !ball.IsValid();
        },
        3.0f));
    EXPECT_LE(lastSpeed, 3.6f) << "it fell short when it had slowed down, not at its lifetime";
    EXPECT_NE(Harness().Find("Splash"), nullptr);
    EXPECT_EQ(Controller().Score(0), 0);
}

TEST_F(SeaBattleTest, ADrawnSlingFiresWhenTheRoundEndsButTheHitNoLongerScores) {
    Start(2);
    const glm::vec3 ahead = Cannon(0).GetTransform().Position() + glm::vec3(0.0f, 3.0f, 0.0f);
    Harness().HoldStick(0, {0.0f, -1.0f});
    Harness().StepSeconds(0.5f);
    // The sling must be drawn before the time is cut, because ParkShip already steps a frame and
    // the round can end in it.
    Controller().time = 0.01f;
    ParkShip(1, ahead);
    ASSERT_TRUE(PlayToOutcome(1.0f));
    Harness().Step(1);
    EXPECT_NE(Ball(), nullptr) << "the stick is still held, but the cannon fires";
    EXPECT_TRUE(Controller().JoystickObject[0]->ActiveSelf()) << "the sticks stay on";
    ASSERT_TRUE(Harness().StepUntil([] { return engine::GameObject::FindWithTag("Ship") == nullptr; }, 1.5f));
    EXPECT_EQ(Controller().Score(0), 0);
    // Lets go of the stick, which was held through the whole test so that the shot could not come
    // from a release.
    Harness().ReleaseStick(0);
}

TEST_F(SeaBattleTest, ABotDrawsAtFiveAndAHalfToSevenAndAHalfAndFiresOnceCloser) {
    Start(1);
    SeaBattlePlayer& bot = Cannon(1);
    // The reload takes two seconds, and unlike a person a bot begins with no ball loaded.
    Harness().StepSeconds(2.2f);
    ASSERT_TRUE(bot.IsReady) << "its first ball came with the reload";
    const glm::vec3 at = bot.GetTransform().Position();
    // The ship has another colour than the bot in seat 1, so sinking it is worth a point.
    engine::GameObject* near = ParkShip(2, at + glm::vec3(0.0f, 4.0f, 0.0f));
    Harness().StepSeconds(2.0f);
    EXPECT_FALSE(bot.isFire) << "a ship only closer than 5.5 is never drawn on";
    EXPECT_EQ(Ball(), nullptr);
    // 6.5 lies between 5.5 and 7.5, so the bot draws but does not fire yet.
    near->GetTransform().SetPosition(at + glm::vec3(0.0f, 6.5f, 0.0f));
    ASSERT_TRUE(Harness().StepUntil([&] { return bot.isFire; }, 2.0f));
    EXPECT_EQ(Ball(), nullptr);
    // At 4.5 the ship is too close to start a draw, but a sling already drawn is let go.
    near->GetTransform().SetPosition(at + glm::vec3(0.0f, 4.5f, 0.0f));
    ASSERT_TRUE(Harness().StepUntil([] { return Ball() != nullptr; }, 1.0f));
    ASSERT_TRUE(Harness().StepUntil([] { return engine::GameObject::FindWithTag("Ship") == nullptr; }, 1.5f));
    EXPECT_EQ(Controller().Score(1), 1);
}

// One row: stored and achieved are the values of SeaAchieveCount and Achive13 before the round,
// expected is the count after it, and unlocks says whether this round sets the flag.
struct AchievementCase {
    int players;
    int stored;
    int achieved;
    int redPoints;
    int expected;
    bool unlocks;
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing row
// instead of dumping its bytes.
void PrintTo(const AchievementCase& c, std::ostream* out) {
    *out << c.players << " people, " << c.stored << " stored, " << c.redPoints << " points";
}

class SeaAchievementTest : public SeaBattleTest, public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(SeaAchievementTest, RedsPointsCountTowardAchievementThirteen) {
    const AchievementCase& c = GetParam();
    Start(c.players, 0, 0, {{"SeaAchieveCount", c.stored}, {"Achive13", c.achieved}});
    // Points are given directly, so no shot has to hit and negative totals can be tried as well.
    Controller().AddScore(0, c.redPoints);
    Controller().time = 0.01f;
    ASSERT_TRUE(PlayToOutcome(1.0f));
    // The achievement is read a moment after the outcome, which leaves time for it to be written.
    Harness().StepSeconds(0.2f);
    EXPECT_EQ(Harness().Store().GetInt("SeaAchieveCount"), c.expected);
    // A round that unlocks nothing must leave the flag as it was, whether 0 or 1.
    EXPECT_EQ(Harness().Store().GetInt("Achive13"), c.unlocks ? 1 : c.achieved);
}

// Alone, Red's points are added with their sign: 20 + 5 = 25 and 20 - 3 = 17. With 140 stored, 10
// more unlock the achievement and the count stays at 140 instead of becoming 150. Nothing is added
// once it is unlocked or when two people play.
INSTANTIATE_TEST_SUITE_P(Counts, SeaAchievementTest,
                         ::testing::Values(AchievementCase{1, 20, 0, 5, 25, false},
                                           AchievementCase{1, 20, 0, -3, 17, false},
                                           AchievementCase{1, 140, 0, 10, 140, true},
                                           AchievementCase{1, 140, 1, 10, 140, false},
                                           AchievementCase{2, 20, 0, 5, 20, false}));

}  // namespace
}  // namespace minigames
