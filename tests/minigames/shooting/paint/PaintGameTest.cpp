/*
 * Plays rounds of the paint shooting game in simulated time and checks ammunition, scoring, ball
 * reuse, bot timing and the limits of play. A test starts a round through the fixture, then either
 * presses a seat's button or takes a ball straight from that seat's pool. It steps the harness so
 * that reloads, flight and hits can happen, and then reads the result from the controller, the gun
 * or the ball.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/SeatButton.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/shooting/paint/PaintFigures.h"
#include "minigames/shooting/paint/PaintGameBulletScript.h"
#include "minigames/shooting/paint/PaintGameController.h"
#include "minigames/shooting/paint/PaintGamePlayer.h"
#include "minigames/shooting/paint/PaintSplashScript.h"
#include "shell/pools/ObjectPoller.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class PaintGameTest : public testsupport::RoundFixture {
protected:
    void Start(int players, int needBot = 0, uint64_t seed = 1) {
        ASSERT_TRUE(StartRound("PaintGame", {.players = players, .needBot = needBot, .seed = seed}));
    }
    PaintGameController& Controller() { return RoundAs<PaintGameController>(); }
    PaintGamePlayer& Gun(int seat) { return *Controller().Player[seat]->GetComponent<PaintGamePlayer>(); }
    int ShownBalls(const PaintGamePlayer& gun) {
        int shown = 0;
        for (const engine::ObjectRef& ball : gun.Bullets) {
            shown += ball->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // A still target of the given tag.
    static engine::GameObject* Zone(const char* tag, glm::vec2 at) {
        engine::GameObject* zone = engine::GameObject::Create("Zone");
        if (*tag != '\0') {
            zone->SetTag(tag);
        }
        zone->GetTransform().SetPosition({at, 0.0f});
        zone->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
        zone->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.5f});
        return zone;
    }
    // Takes a ball straight from the seat's pool, past the gun, so BulletCount plays no part. The
    // identity rotation points the ball's up axis along +y, and playerID is filled in by hand
    // because no gun does it here.
    engine::GameObject* Fire(int seat, glm::vec2 from) {
        engine::GameObject* ball = shell::ObjectPoller::Instance->SpawnFromPool(
            PaintPoolTag(seat), {from, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ball->GetComponent<PaintGameBulletScript>()->playerID = seat;
        return ball;
    }
};

TEST_F(PaintGameTest, AGunHoldsFiveBallsAndRegainsOneEveryOnePointThreeSeconds) {
    Start(1);
    PaintGamePlayer& gun = Gun(0);
    auto* button = Controller().Buttons[0]->GetComponent<engine::SeatButton>();
    EXPECT_EQ(gun.BulletCount, 5);
    // Six presses against five balls: the count runs 4, 3, 2, 1, 0, and the sixth press finds 0
    // and must leave it there.
    for (int press = 1; press <= 6; ++press) {
        button->PointerDown();
        button->PointerUp();
        EXPECT_EQ(gun.BulletCount, std::max(0, 5 - press)) << "press " << press;
    }
    EXPECT_EQ(ShownBalls(gun), 0);
    // 1.25 s falls just short of the 1.3 s reload, and the next 0.1 s carries the clock to 1.35 s,
    // just past it.
    Harness().StepSeconds(1.25f);
    EXPECT_EQ(gun.BulletCount, 0);
    Harness().StepSeconds(0.1f);
    EXPECT_EQ(gun.BulletCount, 1);
    EXPECT_EQ(ShownBalls(gun), 1);
    // Brings the time since the presses to 6.6 s, just beyond five reloads of 1.3 s.
    Harness().StepSeconds(6.5f - 1.35f + 0.1f);
    EXPECT_EQ(gun.BulletCount, 5) << "an empty gun is full again after 6.5 s";
    // Long enough for two more reloads, so a missing cap would show as 7.
    Harness().StepSeconds(3.0f);
    EXPECT_EQ(gun.BulletCount, 5) << "never more than five";
}

TEST_F(PaintGameTest, AZoneScoresItsPointsAndKeepsTheSplashACrateOnlyTheSplash) {
    struct Case {
        const char* tag;
        int points;
        bool splashes;
    };
    for (const Case& c : {Case{"Track1", 10, true}, Case{"Track2", 20, true}, Case{"Track3", 30, true},
                          Case{"Box", 0, true}, Case{"", 0, false}, Case{"Player", 0, false}}) {
        SCOPED_TRACE(c.tag);
        Start(1, 1);
        // Off to the side of the lanes and crates, so only the zone is in the way.
        engine::GameObject* zone = Zone(c.tag, {-6.5f, -1.6f});
        const int before = Controller().Score(2);
        // The ball starts 1.3 below the zone's centre, 0.8 below its edge. At about 9.5 units a
        // second it arrives in under 0.1 s, so 0.4 s is ample.
        engine::GameObject* ball = Fire(2, {-6.5f, -2.9f});
        Harness().StepSeconds(0.4f);
        EXPECT_EQ(Controller().Score(2) - before, c.points);
        EXPECT_EQ(ball->ActiveSelf(), !c.splashes) << "a ball that splashes goes back to its pool";
        const engine::Transform* splash = zone->GetTransform().Find("PaintSplash");
        ASSERT_EQ(splash != nullptr, c.splashes) << "the splash rides along with what it hit";
        if (splash != nullptr) {
            EXPECT_EQ(splash->Owner().GetComponent<engine::SpriteRenderer>()->SortingOrder(), -2);
        }
    }
}

TEST_F(PaintGameTest, AReusedBallLeavesFromRestAlongItsOwnUpAxis) {
    Start(1, 1);
    engine::GameObject* first = Fire(1, {-6.0f, -3.0f});
    // Leaves a stray velocity on the ball. If the respawn kept it, the impulse would add to it and
    // the checks would see about (30, 5.5) instead of (0, 9.5).
    first->GetComponent<engine::Rigidbody2D>()->SetVelocity({30.0f, -4.0f});
    engine::GameObject* again = nullptr;
    for (int i = 0; i < 8; ++i) {  // round the whole pool, back to the first ball
        again = Fire(1, {-6.0f, -3.0f});
    }
    ASSERT_EQ(again, first);
    Harness().Step(1);
    const glm::vec2 velocity = first->GetComponent<engine::Rigidbody2D>()->Velocity();
    EXPECT_NEAR(velocity.x, 0.0f, 0.01f);
    EXPECT_NEAR(velocity.y, 9.5f, 0.1f) << "impulse 9.5 on a ball of mass 1";
}

TEST_F(PaintGameTest, BotsFireBetweenHalfASecondAndThreeAndAHalfApartWithoutAiming) {
    Start(1, 1, 7);
    PaintGamePlayer& bot = Gun(3);
    ASSERT_TRUE(bot.IsAiPlayer);
    EXPECT_FALSE(Gun(0).IsAiPlayer);
    std::vector<float> shots;
    int last = bot.BulletCount;
    // Runs for at most 2400 frames, 40 s at 60 a second. Even at the longest gap of 3.5 s that
    // would give about eleven shots, above the eight needed below.
    for (int frame = 0; frame < 60 * 40 && !Controller().IsGameOver; ++frame) {
        Harness().Step(1);
        // A shot shows as a drop in the count. Because last follows the count on each frame, a
        // reload merely raises the mark for the next comparison.
        if (bot.BulletCount < last) {
            shots.push_back(engine::Time::TimeSinceStart());
        }
        last = bot.BulletCount;
    }
    ASSERT_GE(shots.size(), 8u);
    for (size_t i = 1; i < shots.size(); ++i) {
        const float gap = shots[i] - shots[i - 1];
        EXPECT_GE(gap, 0.5f - 0.02f);
        EXPECT_LE(gap, 3.5f + 0.02f);
    }
}

TEST_F(PaintGameTest, NothingFiresOrReloadsOutsidePlay) {
    Start(1);
    PaintGamePlayer& gun = Gun(0);
    gun.PlayerButtonDown();
    gun.PlayerButtonDown();
    ASSERT_EQ(gun.BulletCount, 3);
    ASSERT_TRUE(PlayToOutcome(70.0f));
    const int atEnd = gun.BulletCount;
    gun.PlayerButtonDown();
    Harness().StepSeconds(3.0f);
    EXPECT_EQ(gun.BulletCount, atEnd) << "no shot and no reload after the end";
    EXPECT_FALSE(gun.IsMove);

    // Unlike Start, LoadRound leaves the round before its beginning, so two steps in the gun may
    // not act yet and a press must leave all five balls.
    LoadRound("PaintGame", {.players = 1});
    Harness().Step(2);
    PaintGamePlayer& early = Gun(0);
    ASSERT_FALSE(early.IsMove);
    early.PlayerButtonDown();
    EXPECT_EQ(early.BulletCount, 5) << "a press before the start does nothing";
}

}  // namespace
}  // namespace minigames
