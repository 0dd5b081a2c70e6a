/*
 * Drives whole SeaBattle2 rounds step by step and checks cannon timing, how shells and mines sink
 * ships, how a round ends and how a ship steers. Start silences the cannons, so a test that wants
 * a shot switches one back on and sets its timer by hand. Sinkings are read from the controller's
 * Names, which grows in the order the ships go down. Timing checks stop just before and just after
 * the expected moment, so the step lengths belong together and must be changed as a group.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "minigames/shooting/sea/CannonScript.h"
#include "minigames/shooting/sea/SeaBattle2Figures.h"
#include "minigames/shooting/sea/SeaBattle2GameController.h"
#include "minigames/shooting/sea/ShipPlayerScript.h"
#include "shell/round/RunReport.h"
#include "shell/sensing/GameObjectSens.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class SeaBattle2Test : public testsupport::RoundFixture {
protected:
    // An ASSERT in a helper returns from the helper alone, so after a failed start the test body
    // still runs on. A second Start in one test begins a fresh round, which is why ships are
    // fetched again after it.
    void Start(int players, int needBot = 0, int cups = 0) {
        ASSERT_TRUE(StartRound("SeaBattle2", {.players = players, .needBot = needBot, .cups = cups}));
        // The shore cannons hold their fire unless a test wants one.
        for (const engine::Ref<CannonScript>& cannon : Controller().Cannons) {
            cannon->IsSMove = false;
        }
    }
    SeaBattle2GameController& Controller() { return RoundAs<SeaBattle2GameController>(); }
    // A seat that no person plays has an inactive Player figure, and its bot is then used.
    // AiPlayer has no entry for seat 0, so seat 1 maps to AiPlayer[0] and seat 0 stays with
    // Player.
    ShipPlayerScript& Ship(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<ShipPlayerScript>();
    }
    // Counts by tag, whichever cannon fired, so the exact counts in the tests rely on the other
    // cannons being silent.
    static int Shells() {
        return static_cast<int>(engine::GameObject::FindGameObjectsWithTag("CannonBall").size());
    }
};

TEST_F(SeaBattle2Test, ACannonLightsItsFuseInTheLastSecondAndFiresHalfASecondAfterItsTimer) {
    Start(4);
    CannonScript& cannon = *Controller().Cannons[0];
    EXPECT_GE(cannon.ShootTimer, 4.0f - 2.0f) << "the first timer is 4-7.5 s, less the start";
    cannon.IsSMove = true;
    // After 0.1 s the timer is at 1.1, still above the last second; after 0.2 s more it is at 0.9
    // and the fuse must be lit.
    cannon.ShootTimer = 1.2f;
    Harness().StepSeconds(0.1f);
    EXPECT_FALSE(cannon.IsActive);
    Harness().StepSeconds(0.2f);
    EXPECT_TRUE(cannon.IsActive) << "the fuse burns in the last second";
    EXPECT_TRUE(cannon.Dinamite->ActiveSelf());
    // About 0.9 s are left on the timer here, so the 1.2 s limit leaves some slack.
    ASSERT_TRUE(Harness().StepUntil([&] { return cannon.IsReady; }, 1.2f));
    EXPECT_EQ(Shells(), 0);
    // 0.45 s and then 0.1 s more put the two shell counts on either side of the half second
    // between IsReady and the shot.
    Harness().StepSeconds(0.45f);
    EXPECT_EQ(Shells(), 0) << "not before half a second";
    Harness().StepSeconds(0.1f);
    EXPECT_EQ(Shells(), 1);
    EXPECT_FALSE(cannon.IsActive);
    EXPECT_FALSE(cannon.Dinamite->ActiveSelf());
    // The old timer had run down to about zero, so a value in this range shows that a new one was
    // drawn.
    EXPECT_GE(cannon.ShootTimer, 3.3f);
    EXPECT_LE(cannon.ShootTimer, 7.5f);
}

TEST_F(SeaBattle2Test, WithoutAShipInSightTheTimerRunsOutButTheFuseAndShotWait) {
    Start(4);
    CannonScript& cannon = *Controller().Cannons[1];
    // A zero radius lets the sensor find no ship, wherever the ships happen to be.
    cannon.CheckTarget->checkRadius = 0.0f;
    Harness().Step(4);  // the sensor looks every third frame
    cannon.IsSMove = true;
    cannon.ShootTimer = 0.5f;
    // The timer keeps counting below zero, from 0.5 to about -1.5, while the shot is held back.
    Harness().StepSeconds(2.0f);
    EXPECT_LT(cannon.ShootTimer, 0.0f);
    EXPECT_FALSE(cannon.IsActive);
    EXPECT_EQ(Shells(), 0);
    cannon.CheckTarget->checkRadius = 20.0f;
    // The timer is already spent, so the wait is just for the sensor's next look.
    ASSERT_TRUE(Harness().StepUntil([&] { return cannon.IsReady; }, 0.2f));
    EXPECT_TRUE(cannon.IsActive);
    Harness().StepSeconds(0.55f);
    EXPECT_EQ(Shells(), 1) << "the shot follows half a second after a ship is seen";
}

TEST_F(SeaBattle2Test, AShellOrAMineSinksTheShipItTouchesOnce) {
    Start(4);
    ShipPlayerScript& red = Ship(0);
    const glm::vec3 at = red.GetTransform().Position();
    // The shell starts 1.2 units to the left of Red and has half a second to reach the ship.
    engine::Instantiate(engine::Template{"Shell",
                                         [] {
                                             return MakeShell(false);
                                         }},
                        at - glm::vec3(1.2f, 0, 0), glm::quat(1, 0, 0, 0));
    Harness().StepSeconds(0.5f);
    ASSERT_EQ(Controller().Names, std::vector<std::string>{"PlayerRed"});
    EXPECT_NE(Harness().Find("ShipRuin"), nullptr);
    ShipPlayerScript& blue = Ship(1);
    engine::GameObject* mine = MakeSeaMine();
    mine->GetTransform().SetPosition(blue.GetTransform().Position() + glm::vec3(-1.0f, 0.0f, 0.0f));
    // The limit stays below the seven seconds after which a mine blows up by itself, so a sinking
    // within it comes from the touch.
    ASSERT_TRUE(Harness().StepUntil([&] { return Controller().Names.size() == 2; }, 6.5f))
        << "the mine creeps to the ship";
    EXPECT_EQ(Controller().Names[1], "PlayerBlue");
    Harness().Step(1);
    EXPECT_EQ(Harness().Find("SeaMine"), nullptr) << "the mine is gone with the ship";
    // Two ships are already listed; the two calls together may add one name, which gives three.
    Ship(2).DestroyPlayer();
    Ship(2).DestroyPlayer();
    EXPECT_EQ(Controller().Names.size(), 3u) << "a ship sinks once";
}

TEST_F(SeaBattle2Test, AMineWithNoShipNearbyStaysAndBlowsUpAfterSevenSeconds) {
    Start(4);
    engine::GameObject* mine = MakeSeaMine();
    mine->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // 6.9 s and then 0.2 s more enclose the seven second mark.
    Harness().StepSeconds(6.9f);
    ASSERT_EQ(Harness().Find("SeaMine"), mine);
    EXPECT_LT(glm::length(mine->GetTransform().Position()), 0.3f);
    Harness().StepSeconds(0.2f);
    EXPECT_EQ(Harness().Find("SeaMine"), nullptr);
    EXPECT_NE(Harness().Find("Blast"), nullptr);
    EXPECT_TRUE(Controller().Names.empty()) << "its blast sinks nobody";
}

TEST_F(SeaBattle2Test, TheLastTwoSinkingTogetherIsATieAndTwoOfThreeLeaveTheThirdTheWinner) {
    Start(2, 0, 1);
    // No frame is stepped between the two calls, so the round cannot be decided with one ship
    // still afloat.
    Ship(0).DestroyPlayer();
    Ship(1).DestroyPlayer();
    ASSERT_TRUE(PlayToOutcome(1.0f));
    EXPECT_TRUE(shell::RunReport::Outcome()["tie"].get<bool>());
    for (const auto& count : NewCounts()) {
        EXPECT_EQ(count, 0);
    }
    Start(3, 0, 1);
    Ship(0).DestroyPlayer();
    Ship(2).DestroyPlayer();
    ASSERT_TRUE(PlayToOutcome(1.0f));
    // Seat 1 is the one left afloat and takes the winner's 3 points, although the other two sank
    // in the same frame.
    EXPECT_EQ(NewCounts()[1], 3);
    EXPECT_EQ(NewCounts()[0], 0);
}

TEST_F(SeaBattle2Test, TheEndingPanelComesThreeSecondsAfterThePeopleAreOut) {
    Start(1, 0, 1);
    Ship(0).DestroyPlayer();
    // The checks at 2.8 s and 3.2 s enclose the three second delay.
    Harness().StepSeconds(2.8f);
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf());
    Harness().StepSeconds(0.4f);
    ASSERT_TRUE(Controller().EndGameCanvas->ActiveSelf());
    // Bots are still afloat, so the round goes on until the panel's button ends it.
    ASSERT_TRUE(Harness().Press("EndGameRound"));
    ASSERT_TRUE(PlayToOutcome(1.0f));
    EXPECT_EQ(NewCounts()[0], 0) << "the person went down first";
    EXPECT_NE(Controller().PlayerName, "PlayerRed");

    // With two people the delay must not begin at the first loss, so the same 3.5 s wait is made
    // after each sinking.
    Start(2, 1, 1);
    Ship(0).DestroyPlayer();
    Harness().StepSeconds(3.5f);
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf()) << "Blue still sails";
    Ship(1).DestroyPlayer();
    Harness().StepSeconds(3.5f);
    EXPECT_TRUE(Controller().EndGameCanvas->ActiveSelf());

    Start(3);
    Ship(0).DestroyPlayer();
    Harness().StepSeconds(3.5f);
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf()) << "three people play to the last ship";
}

TEST_F(SeaBattle2Test, APersonsShipTurnsItsBowTheWayItIsPushed) {
    Start(2);
    ShipPlayerScript& red = Ship(0);
    const glm::vec3 from = red.GetTransform().Position();
    Harness().HoldStick(0, {1.0f, 0.0f});
    Harness().StepSeconds(1.5f);
    Harness().ReleaseStick(0);
    EXPECT_GT(red.GetTransform().Position().x, from.x + 1.0f);
    // Up is the bow's direction; a value above 0.9 means within about 26 degrees of straight
    // right.
    EXPECT_GT(red.GetTransform().Up().x, 0.9f) << "the bow points right";
    EXPECT_LE(red.MoveSpeed, 3.6f);
}

}  // namespace
}  // namespace minigames
