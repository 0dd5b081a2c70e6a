/*
 * Checks the snowball minigame's life of a ball, from growing it while walking to launch, hit, and
 * its end at the arena edge, along with how players drop out. Some tests play through the stick
 * and time steps, while others set a player's state and call the collision handlers directly to
 * fix the order of contacts. A flying ball is known by its tag and carries its thrower's name, and
 * the controller's Names list records who is out and in what order. Objects may be destroyed
 * during a step, so tests recheck them by tag, name or reference afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collision2D.h"
#include "minigames/arena/snowball/MyBallCollision.h"
#include "minigames/arena/snowball/RemovePlayerPrefab.h"
#include "minigames/arena/snowball/SnowBallGameController.h"
#include "minigames/arena/snowball/SnowBallPlayer.h"
#include "minigames/arena/snowball/SnowBallScript.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class SnowBallTest : public testsupport::RoundFixture {
protected:
    // People only unless asked: nothing throws unless a test says so.
    void Start(int players = 2, int needBot = 0) {
        ASSERT_TRUE(StartRound("SnowBallGame", {.players = players, .needBot = needBot}));
    }
    SnowBallGameController& Controller() { return RoundAs<SnowBallGameController>(); }
    SnowBallPlayer& Player(int seat) { return *Controller().Player[seat]->GetComponent<SnowBallPlayer>(); }
    // Fills in just the other object, which is enough for the handlers tested here. The contact
    // stores its address, so that object has to outlive the contact.
    static engine::Collision2D ContactWith(engine::GameObject& other) {
        engine::Collision2D contact;
        contact.gameObject = &other;
        return contact;
    }
    // A ball thrown by `thrower` flying at `target` from `distance` away along +x.
    SnowBallScript& ThrowAt(SnowBallPlayer& thrower, SnowBallPlayer& target, float distance, float power) {
        const glm::vec3 from = target.GetTransform().Position() - glm::vec3(distance, 0.0f, 0.0f);
        // Turning by -90 degrees about z points the ball's own +y along world +x, towards the
        // target. For a target at x = 0 and a distance of 1.5, it starts at x = -1.5.
        engine::GameObject* ball = engine::Instantiate(thrower.SnowBallPrefab, from,
                                                       engine::QuaternionFromEuler({0.0f, 0.0f, -90.0f}));
        // The name ties a ball to its thrower, just as a real launch names it after the player.
        // Without it the ball could not be told apart as the thrower's own.
        ball->SetName(thrower.Name());
        auto* script = ball->GetComponent<SnowBallScript>();
        // The sign matches a real launch, where JumpPower is the player's Power negated: a power
        // of 2.5 becomes -2.5.
        script->JumpPower = -power;
        return *script;
    }
    static int Count(const char* tag) {
        return static_cast<int>(engine::GameObject::FindGameObjectsWithTag(tag).size());
    }
};

TEST_F(SnowBallTest, WalkingMakesABallThatGrowsAndFliesOnRelease) {
    Start();
    SnowBallPlayer& red = Player(0);
    harness_->HoldStick(0, {0.0f, 1.0f});
    harness_->StepSeconds(0.6f);
    harness_->ReleaseStick(0);
    // The release takes effect in a step, so the state is read after one.
    harness_->Step();
    EXPECT_FALSE(red.IsCreate) << "no ball after 0.6 s";
    EXPECT_EQ(red.CreateBallTimer, 0.0f) << "letting go starts the count again";
    EXPECT_EQ(Count("Ball"), 0) << "and launches nothing";

    harness_->HoldStick(0, {1.0f, 0.0f});
    ASSERT_TRUE(harness_->StepUntil([&] { return red.IsCreate; }, 1.2f));
    EXPECT_NEAR(red.Power, kSnowBall.startPower, 0.051f);
    EXPECT_TRUE(red.MySnowBall->ActiveSelf());
    const float power = red.Power;
    harness_->StepSeconds(0.5f);  // 25 physics steps of walking with the ball
    // Half a second holds 25 physics steps of 0.02 s, so the gain is 25 times the gain per step,
    // within a small tolerance.
    EXPECT_NEAR(red.Power, power + 25 * kSnowBall.powerPerStep, 0.11f);
    EXPECT_LT(red.MoveSpeed, kSnowBall.moveSpeed);
    EXPECT_GT(red.MySnowBall->GetTransform().LocalScale().y, kSnowBall.startScale);
    // Saved before the release, as the launched ball's size is compared with the size it had while
    // carried.
    const float carried = red.MySnowBall->GetTransform().LocalScale().x;

    harness_->ReleaseStick(0);
    harness_->Step();
    EXPECT_FALSE(red.IsCreate);
    EXPECT_FALSE(red.MySnowBall->ActiveSelf());
    EXPECT_EQ(red.MoveSpeed, kSnowBall.moveSpeed);
    EXPECT_EQ(red.NeedToCreateTime, kSnowBall.nextBallAfter);
    auto flying = engine::GameObject::FindGameObjectsWithTag("Ball");
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->Name(), "PlayerRed");
    EXPECT_NEAR(flying[0]->GetTransform().LocalScale().x, carried * kSnowBall.launchScale, 0.02f);
    // Power is read after the launch, so this also relies on the release leaving the player's
    // value in place.
    EXPECT_NEAR(flying[0]->GetComponent<SnowBallScript>()->JumpPower, -red.Power, 0.06f);
}

TEST_F(SnowBallTest, AHitThrowsBackAndKnocksDownAwayFromTheEdge) {
    Start();
    SnowBallPlayer& red = Player(0);
    SnowBallPlayer& blue = Player(1);
    blue.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    red.GetTransform().SetPosition({-3.0f, -3.0f, 0.0f});
    SnowBallScript& own = ThrowAt(blue, blue, 1.5f, 3.0f);
    harness_->StepSeconds(0.4f);
    EXPECT_FALSE(blue.IsDamage) << "a ball never hits its own thrower";
    EXPECT_TRUE(own.GetGameObject().ActiveSelf());
    // Blue's own ball is still flying. It has to go before Red's throw, or the later check for no
    // balls would count it.
    engine::Destroy(&own.GetGameObject());
    harness_->Step();
    blue.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});

    ThrowAt(red, blue, 1.5f, 2.5f);
    ASSERT_TRUE(harness_->StepUntil([&] { return blue.IsDamage; }, 0.5f));
    EXPECT_EQ(Count("Ball"), 0) << "the ball is gone";
    // Taken at the moment of the hit, so the distance below measures the throw-back alone.
    const float startX = blue.GetTransform().Position().x;
    ASSERT_TRUE(harness_->StepUntil([&] { return !blue.GetGameObject().ActiveSelf(); }, 2.0f));
    EXPECT_GT(blue.GetTransform().Position().x, startX + 0.3f) << "pushed away from the ball";
    EXPECT_TRUE(Controller().Names.empty()) << "knocked down, not out";
    harness_->StepSeconds(1.6f);
    EXPECT_TRUE(blue.GetGameObject().ActiveSelf()) << "back after the knock-down";
    EXPECT_FALSE(blue.IsDamage);
    EXPECT_EQ(blue.NeedToCreateTime, kSnowBall.firstBallAfter);
}

TEST_F(SnowBallTest, AThrowBackOntoTheEdgeEliminatesOnceWithAFallingFigure) {
    Start(3);
    SnowBallPlayer& red = Player(0);
    SnowBallPlayer& blue = Player(1);
    blue.GetTransform().SetPosition({5.6f, 0.0f, 0.0f});
    ThrowAt(red, blue, 1.5f, 5.0f);
    // Blue's object may be destroyed when it drops out, so it is watched through a reference. The
    // wait asks IsValid() first, and blue.IsOut() runs only while the object still exists.
    const engine::ObjectRef blueFigure(&blue.GetGameObject());
    ASSERT_TRUE(harness_->StepUntil([&] { return !blueFigure.IsValid() || blue.IsOut(); }, 1.5f));
    EXPECT_EQ(Controller().Names, std::vector<std::string>{"PlayerBlue"});
    harness_->Step();
    EXPECT_EQ(engine::GameObject::Find("PlayerBlue"), nullptr);
    EXPECT_EQ(Count("Fallen"), 1);
    EXPECT_LT(engine::GameObject::Find("RemovePlayer")->GetComponent<RemovePlayerPrefab>()->ForcePower, 0.0f);

    // Several contacts with the edge in one step drop the player once; a player thrown back while
    // already against the edge is out too.
    SnowBallPlayer& green = Player(2);
    engine::GameObject* edge = engine::GameObject::Find("Edge");
    // The flag stands for a player being thrown back, which is what makes touching the edge count.
    // The Stay contact comes first because it is the one a player already against the edge gets;
    // the two Enter contacts after it must add no second name.
    green.IsDamage = true;
    green.OnCollisionStay2D(ContactWith(*edge));
    green.OnCollisionEnter2D(ContactWith(*edge));
    green.OnCollisionEnter2D(ContactWith(*edge));
    EXPECT_EQ(Controller().Names, (std::vector<std::string>{"PlayerBlue", "PlayerGreen"}));
    harness_->Step();
    EXPECT_EQ(Count("Fallen"), 2);
    // Three people started and two are out, so a single player is left and the round can end.
    ASSERT_TRUE(PlayToOutcome(0.5f)) << "only Red is left";
    EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json::array({"Red"}));
}

TEST_F(SnowBallTest, ACarriedBallKnocksDownOnTouchAndOnlyOthers) {
    Start();
    SnowBallPlayer& red = Player(0);
    SnowBallPlayer& blue = Player(1);
    // The carrying state is set by hand instead of by walking, and the contacts are then passed to
    // the carried ball's handler and not to the player's.
    red.ActivateMySnowBall();
    red.IsCreate = true;
    auto& carried = *red.MySnowBall->GetComponent<MyBallCollision>();
    // The carrier's own body touches its ball first, to prove that the ball spares its owner.
    carried.OnCollisionEnter2D(ContactWith(red.GetGameObject()));
    EXPECT_TRUE(red.GetGameObject().ActiveSelf());
    carried.OnCollisionEnter2D(ContactWith(blue.GetGameObject()));
    EXPECT_FALSE(blue.GetGameObject().ActiveSelf()) << "knocked down at once";
    EXPECT_TRUE(red.IsCreate) << "the toucher keeps its ball";
    // The edge launches the carried ball at once, with the power it has.
    red.Power = 3.3f;
    carried.OnCollisionEnter2D(ContactWith(*engine::GameObject::Find("Edge")));
    EXPECT_FALSE(red.IsCreate);
    auto flying = engine::GameObject::FindGameObjectsWithTag("Ball");
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_FLOAT_EQ(flying[0]->GetComponent<SnowBallScript>()->JumpPower, -3.3f);
}

TEST_F(SnowBallTest, AFlyingBallOnTheEdgeRollsOnHarmlessAndIsGone) {
    Start();
    SnowBallPlayer& red = Player(0);
    SnowBallScript& ball = ThrowAt(red, Player(1), 1.0f, 3.0f);
    // The ball is moved straight to the edge, so the contact does not depend on how far the throw
    // would carry.
    ball.GetTransform().SetPosition({6.3f, 0.0f, 0.0f});
    ASSERT_TRUE(harness_->StepUntil([&] { return ball.IsGrounded; }, 0.5f));
    EXPECT_FALSE(ball.MyCollider->Enabled());
    EXPECT_FLOAT_EQ(ball.ForcePower, kSnowBall.ballSpeed * kSnowBall.groundedSpeedUp);
    // The ball is gone after this wait, so from here it is counted by tag and the reference is
    // left alone.
    harness_->StepSeconds(2.1f);
    EXPECT_EQ(Count("Ball"), 0);
}

TEST_F(SnowBallTest, WithThePersonOutTheEndingPanelEndsTheRound) {
    Start(1);
    SnowBallPlayer& red = Player(0);
    red.IsDamage = true;
    red.OnCollisionEnter2D(ContactWith(*engine::GameObject::Find("Edge")));
    // The checks at 2.9 s and 3.1 s bracket the 3 s delay: the panel must still be hidden at the
    // first and shown at the second.
    harness_->StepSeconds(2.9f);
    ASSERT_TRUE(Controller().EndGameCanvas.IsValid());
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf());
    harness_->StepSeconds(0.2f);
    ASSERT_TRUE(Controller().EndGameCanvas->ActiveSelf()) << "3 s after the only person is out";
    ASSERT_TRUE(harness_->Press("EndGameRound"));
    ASSERT_TRUE(PlayToOutcome(0.1f));
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf());
    // Ending the round from the panel lists the other three seats too. Red went out first and so
    // stays at the front.
    EXPECT_EQ(Controller().Names.size(), 4u);
    EXPECT_EQ(Controller().Names.front(), "PlayerRed");
}

}  // namespace
}  // namespace minigames
