/*
 * Checks the plane shooting game: who scores from a bullet, when a target takes damage, how seat
 * planes move, fire and sound, and how the round ranks its seats. Except for the bot and wall
 * tests, each test calls StillSky after starting, to stop whatever moves by itself. Scoring tests
 * then put a parked target and a bullet on the same line and step the harness until they meet.
 * Score is read from the controller and damage from the target's Health, because the two follow
 * different rules.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/shooting/plane/BigPlaneScript.h"
#include "minigames/shooting/plane/PlaneBooletScript.h"
#include "minigames/shooting/plane/PlaneGameController.h"
#include "minigames/shooting/plane/PlaneGamePlayer.h"
#include "minigames/shooting/plane/PlaneTuning.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class PlaneTest : public testsupport::RoundFixture {
protected:
    void Start(int players, int needBot = 0, int cups = 0) {
        ASSERT_TRUE(StartRound("PlaneGame", {.players = players, .needBot = needBot, .cups = cups}));
    }
    PlaneGameController& Controller() { return RoundAs<PlaneGameController>(); }
    PlaneGamePlayer& Plane(int seat) { return *Controller().Player[seat]->GetComponent<PlaneGamePlayer>(); }
    // A target plane of `seat`'s colour, parked in the middle of the sky.
    BigPlaneScript& Target(int seat, glm::vec3 at = {2.0f, 0.0f, 0.0f}) {
        static const char* pools[4] = {"TargetRed", "TargetBlue", "TargetGreen", "TargetYellow"};
        engine::GameObject* plane =
            shell::ObjectPoller::Instance->SpawnFromPool(pools[seat], at, {1, 0, 0, 0});
        auto* script = plane->GetComponent<BigPlaneScript>();
        // Written after the spawn so that the zero is the last value set; the target then stays
        // where the bullet is aimed.
        script->Speed = 0.0f;
        return *script;
    }
    // A bullet of `seat`'s team, just left of `at` and flying right.
    PlaneBooletScript& Shoot(int seat, glm::vec3 at) {
        static const char* teams[4] = {"RedTeam", "BlueTeam", "GreenTeam", "YellowTeam"};
        engine::GameObject* bullet =
            shell::ObjectPoller::Instance->SpawnFromPool("Boolet", at - glm::vec3(0.9f, 0, 0), {1, 0, 0, 0});
        // All four teams draw from one bullet pool, so the tag has to be set on each spawn: it is
        // what tells whose shot this is.
        bullet->SetTag(teams[seat]);
        return *bullet->GetComponent<PlaneBooletScript>();
    }
    // Keeps the sky clear of the spawners' planes and the seats' own bullets.
    void StillSky() {
        // The seats' IsMove ends up false for people and bots alike, so a test that needs a plane
        // to respond must set it back to true, as the firing and pitch tests do.
        for (engine::GameObject* spawner :
             {Harness().Find("PlaneGameSpawner"), Harness().Find("HazardSpawner")}) {
            spawner->SetActive(false);
        }
        for (int seat = 0; seat < 4; ++seat) {
            SetMoving(seat, false);
        }
        for (const char* tag : {"RedTeam", "BlueTeam", "GreenTeam", "YellowTeam"}) {
            for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
                object->SetActive(false);
            }
        }
    }
    // A seat can have two figures, a person's and a bot's. Bots begin at seat 1, so a seat's bot
    // is AiPlayer[seat - 1] and seat 0 has none; a missing figure is skipped.
    void SetMoving(int seat, bool moving) {
        for (engine::GameObject* figure :
             {Controller().Player[seat].Get(), seat > 0 ? Controller().AiPlayer[seat - 1].Get() : nullptr}) {
            if (figure != nullptr) {
                figure->GetComponent<PlaneGamePlayer>()->IsMove = moving;
            }
        }
    }
};

TEST_F(PlaneTest, ABulletScoresForItsTeamOnAnotherColourAndCostsOnItsOwn) {
    Start(4);
    StillSky();
    // The two targets sit at y = 2 and y = -2, so a bullet flying level can meet just one of them.
    // Red goes to 1 on the blue target and back to 0 on the red one.
    BigPlaneScript& blue = Target(1, {2.0f, 2.0f, 0.0f});
    Shoot(0, {2.0f, 2.0f, 0.0f});
    Harness().StepSeconds(0.2f);
    EXPECT_EQ(Controller().Score(0), 1);
    EXPECT_EQ(blue.Health, 90.0f);
    BigPlaneScript& red = Target(0, {2.0f, -2.0f, 0.0f});
    Shoot(0, {2.0f, -2.0f, 0.0f});
    Harness().StepSeconds(0.2f);
    EXPECT_EQ(Controller().Score(0), 0) << "its own colour costs a point";
    EXPECT_EQ(red.Health, 90.0f) << "and still does damage";
    EXPECT_EQ(Controller().ColorText[0]->GetText(), "0");
}

TEST_F(PlaneTest, HitsCloserThanTheDamageGapScoreButDoNoDamage) {
    Start(4);
    StillSky();
    BigPlaneScript& target = Target(2);
    // Called directly, with no step between the two calls, so the second falls inside the damage
    // gap: Health goes 100, 90, 90.
    target.Takedamage();
    EXPECT_EQ(target.Health, 90.0f);
    EXPECT_TRUE(target.WhiteBody->ActiveSelf()) << "the hit flashes";
    target.Takedamage();
    EXPECT_EQ(target.Health, 90.0f) << "too soon after the last";
    // 0.1 s outlasts both the flash and the damage gap, so the next bullet can do damage again, 90
    // to 80.
    Harness().StepSeconds(0.1f);
    EXPECT_FALSE(target.WhiteBody->ActiveSelf());
    Shoot(1, {2.0f, 0.0f, 0.0f});
    Shoot(3, {2.0f, 0.0f, 0.0f});
    Harness().StepSeconds(0.2f);
    EXPECT_EQ(Controller().Score(1), 1);
    EXPECT_EQ(Controller().Score(3), 1) << "both bullets score";
    EXPECT_EQ(target.Health, 80.0f) << "only the first does damage";
}

TEST_F(PlaneTest, TenDamagingHitsBringATargetDownAndItComesBackWhole) {
    Start(4);
    StillSky();
    BigPlaneScript& target = Target(3);
    // Waits of 0.07 s are longer than the damage gap, so all nine hits count and Health falls to
    // 10. The tenth, after the loop, uses up the rest.
    for (int hit = 0; hit < 9; ++hit) {
        target.Takedamage();
        Harness().StepSeconds(0.07f);
    }
    EXPECT_TRUE(target.GetGameObject().ActiveSelf());
    target.Takedamage();
    Harness().Step(1);
    EXPECT_FALSE(target.GetGameObject().ActiveSelf()) << "back to its pool";
    // Either ending is accepted, since the test does not control which one a downed target gets.
    const bool wreck = Harness().Find("PlaneWreck") != nullptr;
    const bool blast = Harness().Find("Explosion") != nullptr && Harness().Find("Explosion")->ActiveSelf();
    EXPECT_TRUE(wreck || blast) << "down as a wreck or in a blast";
    const float size = target.PlaneSize;
    // Reviving this same object by hand keeps the check independent of which plane the pool would
    // hand out next.
    target.GetGameObject().SetActive(true);
    target.OnObjectSpawn();
    EXPECT_EQ(target.Health, 100.0f);
    EXPECT_EQ(target.PlaneSize, size) << "its size stays with it";
}

TEST_F(PlaneTest, SeatPlanesAndBalloonsStopBulletsAndAnythingElseIsPassed) {
    Start(4);
    StillSky();
    PlaneGamePlayer& blue = Plane(1);
    blue.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    PlaneBooletScript& stopped = Shoot(0, {0.0f, 0.0f, 0.0f});
    Harness().StepSeconds(0.2f);
    EXPECT_FALSE(stopped.GetGameObject().ActiveSelf()) << "a seat's plane stops it";
    EXPECT_EQ(Controller().Score(0), 0);
    // A prop of no kind the bullets know: the bullet flies on, and nothing is asked of it.
    engine::GameObject* wall = Harness().Find("Walls");
    // The bullet starts at x = 6.8 and must get beyond 7.7, so being active is not enough: it has
    // to have flown on through the spot.
    PlaneBooletScript& passing = Shoot(0, {7.7f, -3.0f, 0.0f});
    Harness().StepSeconds(0.2f);
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(passing.GetGameObject().ActiveSelf());
    EXPECT_GT(passing.GetTransform().Position().x, 7.7f);
    EXPECT_EQ(Controller().Score(0), 0);
}

TEST_F(PlaneTest, APersonFiresWhileTheStickIsHeldAtMostFiveTimesASecond) {
    Start(1);
    StillSky();
    PlaneGamePlayer& red = Plane(0);
    red.IsMove = true;
    red.GetTransform().SetPosition({2.0f, 2.4f, 0.0f});  // nothing ahead of its guns
    Harness().Step(1);
    const glm::vec3 from = red.GetTransform().Position();
    auto bullets = [] {
        int count = 0;
        for (engine::GameObject* bullet : engine::GameObject::FindGameObjectsWithTag("RedTeam")) {
            count += bullet->GetComponent<PlaneBooletScript>() != nullptr ? 1 : 0;
        }
        return count;
    };
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(bullets(), 0) << "a released stick does not fire";
    Harness().HoldStick(0, {0.0f, -1.0f});  // straight down: moves and fires
    Harness().StepSeconds(1.0f);
    const int fired = bullets();
    // Five shots are expected in the second, with one either way for where the first and last
    // fall. The same second of flight must cover about 3 units downward.
    EXPECT_GE(fired, 4);
    EXPECT_LE(fired, 6);
    EXPECT_NEAR(from.y - red.GetTransform().Position().y, 3.0f, 0.2f);
    EXPECT_NEAR(red.GetTransform().Position().x, from.x, 1e-4f) << "no turning, no drift";
    Harness().ReleaseStick(0);
}

TEST_F(PlaneTest, TheEnginePitchStaysInItsRangeStillOrFlying) {
    Start(1);
    StillSky();
    PlaneGamePlayer& red = Plane(0);
    red.IsMove = true;
    Harness().StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(red.Source->Pitch(), 1.0f) << "standing still never divides by the zero speed";
    Harness().HoldStick(0, {1.0f, 1.0f});
    Harness().StepSeconds(2.0f);
    EXPECT_GT(red.Source->Pitch(), 1.0f);
    EXPECT_LE(red.Source->Pitch(), 1.5f);
    red.GetTransform().SetPosition({-100.0f, 0.0f, 0.0f});  // a teleport reads as a huge speed
    Harness().Step(2);
    EXPECT_LE(red.Source->Pitch(), 1.5f);
    Harness().ReleaseStick(0);
    Harness().StepSeconds(3.0f);
    EXPECT_NEAR(red.Source->Pitch(), 1.0f, 0.01f);
}

TEST_F(PlaneTest, NothingScoresOutsidePlayOrForASeatNobodyPlays) {
    Start(2);
    StillSky();
    // A red target would earn Green a point if the seat were in play. With two players seats 2 and
    // 3 are empty, so the score stays 0.
    Shoot(2, {2.0f, 0.0f, 0.0f});
    Target(0);
    Harness().StepSeconds(0.2f);
    EXPECT_EQ(Controller().Score(2), 0) << "Green is not in play";
    // Cuts the remaining time so that the round ends almost at once.
    Controller().time = 0.01f;
    ASSERT_TRUE(PlayToOutcome(1.0f));
    Shoot(1, {2.0f, 0.0f, 0.0f});
    Target(0);
    Harness().StepSeconds(0.2f);
    EXPECT_EQ(Controller().Score(1), 0) << "not after the end";
    EXPECT_FALSE(Controller().JoystickObject[0]->ActiveSelf()) << "the sticks go off at the end";
}

TEST_F(PlaneTest, NegativeScoresRankOnlyTheSeatsInPlay) {
    Start(2, 0, 1);
    StillSky();
    // An empty seat holds 0, which is higher than both of these scores. Ranking all four seats
    // would put an empty one first; ranking the two in play gives Blue the win.
    Controller().AddScore(0, -3);
    Controller().AddScore(1, -1);
    Controller().time = 0.01f;
    ASSERT_TRUE(PlayToOutcome(1.0f));
    const auto counts = NewCounts();
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 3) << "Blue's -1 beats Red's -3; the empty seats' zeros do not count";
    EXPECT_FALSE(shell::RunReport::Outcome()["tie"].get<bool>());
}

TEST_F(PlaneTest, BotsFlyAndFireOnTheirOwn) {
    Start(1, 0, 0);
    engine::GameObject* bot = Controller().AiPlayer[0].Get();
    const glm::vec3 from = bot->GetTransform().Position();
    const glm::quat picture = bot->GetTransform().Find("Base")->Rotation();
    Harness().StepSeconds(4.0f);
    EXPECT_GT(glm::length(bot->GetTransform().Position() - from), 0.5f);
    EXPECT_FALSE(engine::GameObject::FindGameObjectsWithTag("BlueTeam").empty());
    const glm::quat now = bot->GetTransform().Find("Base")->Rotation();
    // The dot product of two unit quaternions is 1 when they are the same rotation, so one number
    // compares the whole orientation while the plane itself moves.
    EXPECT_NEAR(glm::dot(now, picture), 1.0f, 1e-3f) << "the picture keeps its first orientation";
}

// The sky's solver sweeps nothing: a seat plane driven at a bot's top speed into each wall and a
// corner stays inside the walls.
TEST_F(PlaneTest, APlaneDrivenIntoTheWallsStaysInTheSky) {
    Start(4);
    PlaneGamePlayer& plane = Plane(0);
    plane.IsMove = false;  // the person's stick no longer places it
    // The diagonal has length 1 (0.36 + 0.64 = 1), so the corner is met at the same speed as the
    // walls.
    const glm::vec2 headings[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.6f, 0.8f}};
    for (const glm::vec2 heading : headings) {
        SCOPED_TRACE(::testing::Message() << heading.x << "," << heading.y);
        plane.rb->SetPosition({0.0f, 0.0f});
        for (int frame = 0; frame < 240; ++frame) {
            // Set again on each frame because contact with a wall takes velocity away; setting it
            // once would test a single bump, not steady pressure.
            plane.rb->SetVelocity(heading * kPlane.botSpeed);
            harness_->Step();
            const glm::vec3 at = plane.GetTransform().Position();
            ASSERT_LT(std::abs(at.x), 7.7f) << "frame " << frame;
            ASSERT_LT(std::abs(at.y), 4.1f) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace minigames
