/*
 * Drives the soccer minigame on its two pitches and checks goals, the kick-off timeline, the end
 * of the round, tackles and the keeper. Tests report goals to the controller directly, give the
 * ball to a chosen player and pass made-up contacts to the carried ball, so the outcome does not
 * hang on play. Time steps come in where the rules depend on delays, with checks just before and
 * just after the moment. A carried ball belongs to its player, while free balls are found by their
 * tag.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collision2D.h"
#include "minigames/arena/soccer/BallScript.h"
#include "minigames/arena/soccer/GoalkeeperScript.h"
#include "minigames/arena/soccer/MySoccerBallScript.h"
#include "minigames/arena/soccer/SoccerGameController.h"
#include "minigames/arena/soccer/SoccerPlayer.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class SoccerTest : public testsupport::RoundFixture {
protected:
    // Bots are always asked for, so seats without a person are filled. The scene name picks the
    // pitch.
    void Start(const std::string& scene, int players, int cups = 0, uint64_t seed = 1) {
        ASSERT_TRUE(StartRound(scene, {.players = players, .needBot = 1, .cups = cups, .seed = seed}));
    }
    SoccerGameController& Controller() { return RoundAs<SoccerGameController>(); }
    // A seat whose person's figure is inactive is played by the bot at index seat - 1, as AiPlayer
    // starts at seat 1. Seat 0 has no bot to fall back on.
    SoccerPlayer& Player(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<SoccerPlayer>();
    }
    bool On(const char* name) { return harness_->Find(name) != nullptr; }
    int FreeBalls() {
        int count = 0;
        for (engine::GameObject* ball : engine::GameObject::FindGameObjectsWithTag("Ball")) {
            // Inactive balls also carry the tag and are left out, so the result is the number of
            // balls in play.
            count += ball->ActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }
    // `tackler` runs into the ball that `carrier` carries.
    void Tackle(SoccerPlayer& carrier, SoccerPlayer& tackler) {
        // The contact is handed to the carrier's ball, which decides whether the tackler gets it.
        // Nobody has to move.
        engine::Collision2D hit;
        hit.gameObject = &tackler.GetGameObject();
        carrier.MySoccerBallScript->OnCollisionEnter2D(hit);
    }
};

TEST_F(SoccerTest, AGoalFreezesPlayThenTheKickOffComesBackOnItsTimeline) {
    Start("Soccer", 4);
    EXPECT_EQ(FreeBalls(), 1) << "the kick-off ball on the centre spot";
    // Red is moved off its spot first; otherwise the return to it at the kick-off would prove
    // nothing.
    Player(0).GetTransform().SetPosition({-5.0f, 3.0f, 0.0f});
    Controller().RedGoal();
    EXPECT_EQ(Controller().RedGoals, 1);
    EXPECT_TRUE(On("GoalRed"));
    EXPECT_FALSE(Player(0).IsMove) << "frozen";
    harness_->StepSeconds(2.4f);
    EXPECT_FALSE(Player(0).IsMove);
    // The waits add up to 2.4, 2.55 and 2.75 s, just before and after the return at 2.5 s and then
    // past the whistle at 2.7 s.
    harness_->StepSeconds(0.15f);
    // Exact equality works because the kick-off sets the position outright and nobody may move
    // yet. The z value is left out.
    EXPECT_EQ(glm::vec2(Player(0).GetTransform().Position()), glm::vec2(2.4f, -1.4f))
        << "back on the spot at 2.5 s";
    EXPECT_FALSE(On("GoalRed"));
    EXPECT_EQ(FreeBalls(), 2) << "a new ball beside the old one";
    EXPECT_FALSE(Player(0).IsMove) << "until the whistle";
    harness_->StepSeconds(0.2f);
    EXPECT_TRUE(Player(0).IsMove) << "the whistle at 2.7 s";
}

TEST_F(SoccerTest, TheThirdGoalEndsTheRoundAtOnceAndCrownsTheTeam) {
    Start("Soccer", 4, 1);
    for (int goal = 0; goal < 3; ++goal) {
        Controller().RedGoal();
        if (goal < 2) {
            // Three seconds let the kick-off finish before the next goal. There is no wait after
            // the third, since the round must be over at once.
            harness_->StepSeconds(3.0f);
        }
    }
    EXPECT_TRUE(Controller().IsGameOver);
    EXPECT_TRUE(On("PlayerWin"));
    EXPECT_TRUE(On("PlayerWin4")) << "Yellow plays on Red's team";
    EXPECT_FALSE(On("PlayerWin2"));
    const auto counts = NewCounts();
    EXPECT_EQ(counts, (std::array<std::optional<int>, 4>{3, 0, 0, 3}));
}

// A ball still rolling after the end scores nothing, and the kick-off steps started by the last
// goal neither bring a ball back nor let anyone move again.
TEST_F(SoccerTest, NothingHappensAfterTheEnd) {
    Start("Soccer", 4);
    Controller().BlueGoal();
    // The goal has started the kick-off steps, which run for 2.7 s. Ending the round after about
    // 0.1 s leaves them pending, which is the situation under test.
    Controller().time = 0.1f;
    ASSERT_TRUE(harness_->StepUntil([this] { return Controller().IsGameOver; }, 1.0f));
    const int balls = FreeBalls();
    Controller().RedGoal();
    EXPECT_EQ(Controller().RedGoals, 0);
    // Long enough for the pending steps to come due, so a new ball or a freed player would show
    // up.
    harness_->StepSeconds(3.0f);
    EXPECT_EQ(FreeBalls(), balls) << "no kick-off ball after the end";
    EXPECT_FALSE(Player(1).IsMove);
    EXPECT_EQ(shell::RunReport::Outcome()["scores"], nlohmann::ordered_json::array({0, 1}));
}

TEST_F(SoccerTest, ALateGoalOfTheLonePersonsTeamEarnsTheAchievement) {
    struct Case {
        float timeLeft;
        bool unlocks;
    };
    // The limit is strict: 4.5 s left earns it, exactly 5 s does not.
    for (const Case c : {Case{4.5f, true}, Case{5.0f, false}, Case{10.0f, false}}) {
        SCOPED_TRACE(c.timeLeft);
        Start("Soccer", 1);
        Controller().time = c.timeLeft;
        harness_->Step(1);
        // The step uses up some time, so the value is set again. Otherwise the 5.0 case would
        // score slightly below the limit and unlock the achievement.
        Controller().time = c.timeLeft;
        Controller().RedGoal();
        // The first case unlocks it and the next ones expect 0, so this relies on a new start
        // giving an empty store.
        EXPECT_EQ(harness_->Store().GetInt("Achive17"), c.unlocks ? 1 : 0);
    }
}

TEST_F(SoccerTest, ABotAlwaysStealsAndAPersonWhoMovedStealsMostOfTheTime) {
    Start("Soccer", 2);  // people at Red and Blue, bots at Green and Yellow
    SoccerPlayer& red = Player(0);
    SoccerPlayer& green = Player(2);
    ASSERT_TRUE(green.IsAIPlayer);
    red.SetBall();
    harness_->StepSeconds(0.5f);
    Tackle(red, green);
    EXPECT_TRUE(red.IsHaveBall) << "no tackle within a second of the pick-up";
    // With the 0.5 s before it, this makes 1.1 s since the pick-up, just past the protected
    // second.
    harness_->StepSeconds(0.6f);
    Tackle(red, green);
    EXPECT_FALSE(red.IsHaveBall);
    EXPECT_TRUE(green.IsHaveBall) << "a bot's tackle always steals";

    SoccerPlayer& blue = Player(1);
    int steals = 0;
    constexpr int kTries = 200;
    for (int i = 0; i < kTries; ++i) {
        // Both players are cleared first, because the last try may have left the ball with Blue.
        green.RemoveMyBall();
        blue.RemoveMyBall();
        green.SetBall();
        // Ends the protection after a pick-up at once, so 200 tries need no waiting.
        green.MySoccerBallScript->LiveTime = 0.0f;
        blue.PlayerMoveWithBall = true;
        Tackle(green, blue);
        steals += blue.IsHaveBall ? 1 : 0;
        EXPECT_FALSE(green.IsHaveBall) << "the carrier loses the ball either way";
    }
    // Of 200 tries the steals must lie between 111 and 169. The bounds are wide because the result
    // is random, and the fixed seed keeps it the same from run to run.
    EXPECT_GT(steals, kTries * 55 / 100);
    EXPECT_LT(steals, kTries * 85 / 100) << "the rest fly loose";
}

TEST_F(SoccerTest, TheKeeperHoldsTheBallThenKicksItUpfield) {
    Start("Soccer", 4);
    auto* keeper = harness_->Find("KeeperRed")->GetComponent<GoalkeeperScript>();
    keeper->SetBall();
    EXPECT_TRUE(keeper->IsHaveBall);
    EXPECT_GE(keeper->NeedTimer, 0.2f);
    EXPECT_LE(keeper->NeedTimer, 2.5f);
    const float angle = glm::degrees(glm::eulerAngles(keeper->RandomRotation).z);
    // Turning +y by the keeper's chosen rotation gives the direction of the kick, so its sign can
    // be checked before the ball leaves.
    const glm::vec3 direction = keeper->RandomRotation * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_LT(direction.x, 0.0f) << "away from the red team's goal on the right, angle " << angle;
    // The longest hold is 2.5 s, so 2.6 s covers whatever wait was drawn.
    ASSERT_TRUE(harness_->StepUntil([&] { return !keeper->IsHaveBall; }, 2.6f));
    harness_->Step(2);
    bool kicked = false;
    for (engine::GameObject* ball : engine::GameObject::FindGameObjectsWithTag("Ball")) {
        // The speed limit leaves out balls at rest, such as the one on the centre spot.
        if (ball->ActiveInHierarchy() && ball->GetComponent<BallScript>()->rb->Velocity().x < -1.0f) {
            kicked = true;
        }
    }
    EXPECT_TRUE(kicked) << "a ball flies upfield";
}

TEST_F(SoccerTest, OnTheSecondPitchACarriedBallChangesHandsOncePerStep) {
    Start("Soccer2", 4);
    SoccerPlayer& red = Player(0);
    SoccerPlayer& blue = Player(1);
    SoccerPlayer& green = Player(2);
    red.SetBall();
    red.MySoccerBallScript->LiveTime = 0.4f;
    auto trigger = [](SoccerPlayer& player) {
        // The cast is unchecked and holds only on this pitch, where the figures are
        // SoccerLevel2Player; on the first pitch it would be undefined.
        return static_cast<SoccerLevel2Player&>(player).MyTrigger.Get();
    };
    // Both triggers arrive with no step in between, as when two players reach the carrier
    // together. The first takes the ball, and the second must find nothing left to take.
    red.MySoccerBallScript->OnTriggerEnter2D(*trigger(blue));
    red.MySoccerBallScript->OnTriggerEnter2D(*trigger(green));
    EXPECT_TRUE(blue.IsHaveBall);
    EXPECT_FALSE(green.IsHaveBall) << "the ball went to one player only";
    EXPECT_FALSE(red.IsHaveBall);
    EXPECT_FALSE(trigger(blue)->Enabled()) << "the new carrier's ring is off while it carries";
}

}  // namespace
}  // namespace minigames
