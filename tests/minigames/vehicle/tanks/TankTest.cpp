/*
 * Plays last-standing and deathmatch tank rounds and checks steering, shells, bonuses, the plane,
 * knock-outs, points, an achievement and the choice of tank model. Where the player's input
 * matters, the tests press buttons and step time; elsewhere they write a tank's public fields and
 * call its methods directly to reach a state at once. Delays are mostly checked a little before
 * and a little after they end, so changes to the step length or the tuning values can move these
 * windows. The shell rows are reached through a static Instance, which shows the counts of the
 * round now running.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/vehicle/tanks/TankDeathmatchController.h"
#include "minigames/vehicle/tanks/TankFigures.h"
#include "minigames/vehicle/tanks/TankGameController.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "minigames/vehicle/tanks/TankShellRows.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class TankTest : public testsupport::RoundFixture {
protected:
    void Start(const std::string& scene, int players, int needBot = 0, int cups = 0) {
        ASSERT_TRUE(StartRound(scene, {.players = players, .needBot = needBot, .cups = cups}));
    }
    TankPlayer& Tank(int seat) { return *Round().Player[seat]->GetComponent<TankPlayer>(); }
    glm::vec2 At(int seat) { return glm::vec2(Tank(seat).GetTransform().Position()); }
    // A shot bears its shooter's name, so the name alone could match something else; the tag and
    // the collider narrow the count down to shots.
    int ShotsNamed(const std::string& name) {
        int count = 0;
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
            if (object->Name() == name && object->GetComponent<engine::Collider2D>() != nullptr) {
                ++count;
            }
        }
        return count;
    }
    // The name must be written before the call, because the knock-out is credited by it:
    // "PlayerBlue" scores for seat 1, while "Turret1" scores for nobody.
    void Hit(int seat, const std::string& by) {
        Tank(seat).OtherName = by;
        Tank(seat).DestroyTank();
    }
    engine::GameObject* Box() { return engine::Instantiate(BoxTemplate()); }
};

TEST_F(TankTest, ReleasedItTurnsHeldItDrivesAfterAMomentAndEveryClickFiresAndReverses) {
    Start("TankMap1", 4);
    TankPlayer& red = Tank(0);
    // The sign of this speed is the direction of the turn, so a click shows up as the same number
    // negated.
    const float turn = red.curSpeed;
    const float facing = red.GetTransform().EulerAngles().z;
    harness_->Step(10);
    EXPECT_NE(red.GetTransform().EulerAngles().z, facing) << "released: it turns in place";

    red.GetTransform().SetPosition({-6.0f, 0.0f, 0.0f});  // open ground ahead either way
    harness_->Step(1);
    const glm::vec2 start = At(0);
    harness_->HoldButton(0, true);
    harness_->StepSeconds(0.05f);
    EXPECT_FALSE(red.IsRotation);
    EXPECT_NEAR(glm::distance(At(0), start), 0.0f, 1e-3f) << "a hold under 0.1 s only stops the turn";
    harness_->StepSeconds(0.5f);
    // The button has been down for 0.05 + 0.5 = 0.55 s, and the first 0.1 s does not drive, which
    // leaves 0.45 s of driving.
    EXPECT_NEAR(glm::distance(At(0), start), kTanks.driveSpeed * 0.45f, 0.15f) << "held: it drives";
    harness_->HoldButton(0, false);
    harness_->Step(1);
    EXPECT_TRUE(red.IsRotation);
    EXPECT_EQ(red.curSpeed, -turn) << "the click reversed the turn";
    EXPECT_EQ(red.BulletCount, kTanks.shells - 1) << "a click after a long hold still fires";
    // The row on screen keeps its own number, so it is checked beside the tank's.
    EXPECT_EQ(TankShellRows::Instance->BulletNum[0], kTanks.shells - 1);

    // A tap with no shells: the turn still reverses, nothing is fired.
    red.BulletCount = 0;
    harness_->HoldButton(0, true);
    harness_->Step(1);
    harness_->HoldButton(0, false);
    harness_->Step(1);
    // The second click turns the sign back, so the speed equals the first value again.
    EXPECT_EQ(red.curSpeed, turn);
    EXPECT_EQ(red.BulletCount, 0);
}

TEST_F(TankTest, AllFiveShellsComeBackOneEveryOneAndAHalfSeconds) {
    Start("TankDeathmatch1", 4);
    TankPlayer& blue = Tank(1);
    // A click takes two steps, so all the shells are gone before the first one has had time to
    // return.
    for (int shot = 0; shot < kTanks.shells; ++shot) {
        harness_->HoldButton(1, true);
        harness_->Step(1);
        harness_->HoldButton(1, false);
        harness_->Step(1);
    }
    EXPECT_EQ(blue.BulletCount, 0);
    EXPECT_EQ(TankShellRows::Instance->BulletNum[1], 0);
    // The icons get one more step to follow the count, which was already right without it.
    harness_->Step(1);
    EXPECT_FALSE(TankShellRows::Instance->Icons[1][0]->ActiveSelf()) << "no shell left, no icon";
    harness_->StepSeconds(1.5f);
    EXPECT_EQ(blue.BulletCount, 1);
    // 1.5 + 6.1 = 7.6 s since the last shot, just past the 7.5 s that five shells need at 1.5 s
    // each.
    harness_->StepSeconds(6.1f);
    EXPECT_EQ(blue.BulletCount, 5);
    // Long enough for two more shells, so a missing upper limit would show as seven.
    harness_->StepSeconds(3.0f);
    EXPECT_EQ(blue.BulletCount, 5) << "never more than five";
    EXPECT_EQ(TankShellRows::Instance->BulletNum[1], 5);
    EXPECT_TRUE(TankShellRows::Instance->Icons[1][4]->ActiveSelf());
}

TEST_F(TankTest, ABonusRunsTenSecondsAndASecondBoxIsOnlyTakenAway) {
    Start("TankDeathmatch1", 4);
    TankPlayer& red = Tank(0);
    // Hands the box's collider straight to the trigger method, so the pick-up happens at once and
    // does not depend on physics or on where the box lies.
    red.OnTriggerEnter2D(*Box()->GetComponent<engine::Collider2D>());
    ASSERT_TRUE(red.IsBonus);
    EXPECT_FLOAT_EQ(red.BonusTimer, kTanks.bonusLength);
    harness_->StepSeconds(2.0f);
    const float left = red.BonusTimer;
    // Held by reference object and not by raw pointer, because the test asks after the box once it
    // has been destroyed.
    const engine::ObjectRef second = Box();
    red.OnTriggerEnter2D(*second->GetComponent<engine::Collider2D>());
    EXPECT_FLOAT_EQ(red.BonusTimer, left) << "one bonus at a time";
    harness_->Step(1);
    EXPECT_FALSE(second.IsValid()) << "the second box is gone";
    // 2.0 + 8.2 s and a step make a little over ten seconds since the first box. Had the second
    // one restarted the timer, the bonus would still be running.
    harness_->StepSeconds(8.2f);
    EXPECT_FALSE(red.IsBonus);
    EXPECT_EQ(red.BonusNum, TankPlayer::Bonus::None);
}

TEST_F(TankTest, TheLaserCostsNoShellsAndTheShieldStopsAHit) {
    Start("TankDeathmatch1", 4);
    TankPlayer& red = Tank(0);
    // Written by hand so that the kind of bonus is certain. Flag, kind and remaining time belong
    // together and are set together.
    red.IsBonus = true;
    red.BonusNum = TankPlayer::Bonus::Laser;
    red.BonusTimer = kTanks.bonusLength;
    harness_->HoldButton(0, true);
    harness_->Step(1);
    harness_->HoldButton(0, false);
    harness_->Step(1);
    EXPECT_EQ(red.BulletCount, kTanks.shells) << "laser shots use no shells";
    EXPECT_EQ(ShotsNamed("PlayerRed"), 1) << "the laser shot carries the shooter's name";

    TankPlayer& blue = Tank(1);
    blue.IsBonus = true;
    blue.BonusNum = TankPlayer::Bonus::Shield;
    blue.BonusTimer = kTanks.bonusLength;
    Hit(1, "PlayerRed");
    EXPECT_FALSE(blue.IsDeath);
    // A hit that the shield stops earns the shooter nothing either.
    EXPECT_EQ(RoundAs<TankDeathmatchController>().Score(0), 0);
}

TEST_F(TankTest, ThePlaneLeavesAtTheStartAndThenEveryThirteenToEighteenSeconds) {
    Start("TankMap1", 4);
    auto& round = RoundAs<TankGameController>();
    harness_->Step(1);
    EXPECT_EQ(round.PlanesLaunched, 1) << "the first plane in the first running frame";
    EXPECT_GE(round.RandomTimer, kTanks.planeEveryFrom);
    EXPECT_LE(round.RandomTimer, kTanks.planeEveryTo);
    // The delay is drawn at random, so the test reads it and builds its window around it: 0.1 s
    // before the launch, then 0.1 s after.
    const float next = round.RandomTimer;
    harness_->StepSeconds(next - 0.1f);
    EXPECT_EQ(round.PlanesLaunched, 1);
    harness_->StepSeconds(0.2f);
    EXPECT_EQ(round.PlanesLaunched, 2);
}

TEST_F(TankTest, LastStandingPlacesTanksByTheOrderTheyWentOut) {
    Start("TankMap2", 4, 0, 1);
    // A step between the hits puts the knock-outs in different frames, which gives them a clear
    // order: Green, Yellow, Blue, with Red left over.
    Hit(2, "PlayerBlue");
    harness_->Step(1);
    Hit(3, "PlayerRed");
    harness_->Step(1);
    Hit(1, "PlayerRed");
    ASSERT_TRUE(PlayToOutcome(1.0f));
    const auto counts = NewCounts();
    // The later a tank goes out, the more it gets: Red 3 as the survivor, Blue 2, Yellow 1 and
    // Green, first out, 0.
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[3], 1);
    EXPECT_EQ(counts[2], 0);
}

TEST_F(TankTest, ATankHitTwiceInOneStepIsOutOnce) {
    Start("TankMap3", 4, 0, 1);
    Hit(2, "PlayerBlue");
    // No step runs between the two calls, so the second hit meets a tank that went out in the same
    // frame; neither the death count nor the list of names may grow again.
    Hit(2, "PlayerRed");
    EXPECT_EQ(Tank(2).DeathCount, 1);
    EXPECT_EQ(RoundAs<TankGameController>().Names.size(), 1u);
}

TEST_F(TankTest, ThreeTanksByRedAloneUnlockAchievement21) {
    Start("TankMap4", 1, 1);
    Hit(1, "PlayerRed");
    Hit(2, "PlayerRed");
    // Two knock-outs are not enough; the entry changes with the third.
    EXPECT_EQ(harness_->Store().GetInt("Achive21"), 0);
    Hit(3, "PlayerRed");
    EXPECT_EQ(harness_->Store().GetInt("Achive21"), 1);
}

TEST_F(TankTest, DeathmatchCreditsTheShooterAndBringsTheTankBackShielded) {
    Start("TankDeathmatch2", 4, 0, 1);
    auto& round = RoundAs<TankDeathmatchController>();
    Hit(2, "PlayerBlue");
    EXPECT_EQ(round.Score(1), 1);
    harness_->Step(1);
    EXPECT_FALSE(Round().Player[2]->ActiveSelf());
    harness_->StepSeconds(1.5f);
    ASSERT_TRUE(Round().Player[2]->ActiveSelf()) << "back after 1.5 s";
    EXPECT_TRUE(Tank(2).IsBonus);
    EXPECT_EQ(Tank(2).BonusNum, TankPlayer::Bonus::Shield);
    Hit(2, "PlayerBlue");
    EXPECT_EQ(round.Score(1), 1) << "the spawn shield holds";
    // Outlasts the spawn shield, which is therefore much shorter than the ten seconds of a bonus
    // from a box.
    harness_->StepSeconds(3.1f);
    Hit(2, "Turret1");
    EXPECT_TRUE(Tank(2).IsDeath);
    EXPECT_EQ(round.Scores(), (std::array<int, 4>{0, 1, 0, 0})) << "a turret's kill counts for nobody";
}

TEST_F(TankTest, DeathmatchWritesNoPointsInAnyModeAndEndsOnTheQuickGamePanel) {
    for (int cups : {0, 1, 2}) {
        Start("TankDeathmatch3", 4, 0, cups);
        Hit(1, "PlayerRed");
        // Emptying the clock ends the round within the next steps. Red's one kill gives it the
        // sole lead, so there is one winner to report.
        RoundAs<TankDeathmatchController>().time = 0.0f;
        ASSERT_TRUE(PlayToOutcome(1.0f));
        EXPECT_EQ(NewCounts(), (std::array<std::optional<int>, 4>{})) << "mode " << cups;
        EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json::array({"Red"}));
        harness_->StepSeconds(2.1f);
        EXPECT_TRUE(Round().EndGame[0]->ActiveSelf()) << "mode " << cups;
        EXPECT_FALSE(Round().EndGame[1]->ActiveSelf());
    }
}

TEST_F(TankTest, AStoredModelOutsideTheListIsModelOne) {
    LoadRound("TankMap1", {.players = 4});
    // Models 1 to 20 are valid: 20 is kept, while 21, 0 and -3 all give 1. Only the first entry
    // spells out std::pair; the others take their type from it.
    for (const auto& [stored, model] : {std::pair{7, 7}, {20, 20}, {21, 1}, {0, 1}, {-3, 1}}) {
        harness_->Store().SetInt("TankRed", stored);
        EXPECT_EQ(TankModelOf(0), model) << stored;
    }
}

}  // namespace
}  // namespace minigames
