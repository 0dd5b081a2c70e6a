/*
 * Plays capture-the-flag rounds through the round fixture and checks who may lift a flag, when a
 * capture scores and ends the round, what becomes of a carried flag when a tank is destroyed, and
 * whom shells hurt. Tanks are moved by writing their positions and then stepping the harness, so
 * the running round itself notices the contact with a flag or base. A capture is two such moves,
 * first to the enemy base and then home. The parameterised suite at the end plays that capture in
 * several modes and compares the reported winners and the points written.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "minigames/vehicle/tanks/FlagGameController.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

// Capture the flag on its first map, where each side's flag stands on its base: team 1's (Red,
// Yellow) on the left, team 2's (Blue, Green) on the right.
class TankFlagTest : public testsupport::RoundFixture {
protected:
    void Start(int players, int cups = 0) {
        // A failed ASSERT leaves only this helper; the calling test still runs on, so a round that
        // did not start will also show up as failures further down.
        ASSERT_TRUE(StartRound("TankFlag1", {.players = players, .cups = cups}));
    }
    FlagGameController& Flags() { return RoundAs<FlagGameController>(); }
    TankPlayer& Tank(int seat) {
        // Seats count from 0: 0 is Red, 1 Blue, 2 Green and 3 Yellow, so seats 0 and 3 play
        // together against 1 and 2. The result is dereferenced unchecked, so the seat must hold a
        // tank.
        return *Round().Player[static_cast<size_t>(seat)]->GetComponent<TankPlayer>();
    }
    // Where a team's flag and base stand (team 1 or 2).
    glm::vec3 HomeOf(int team) {
        // Teams count from 1 and the array from 0, so team 2 reads Flag[1]. The tests call this
        // while that flag still stands on its base.
        return Flags().Flag[static_cast<size_t>(team - 1)]->GetTransform().Position();
    }
    void DriveTo(int seat, glm::vec3 at) {
        // The tank is put there outright, so walls on the way do not matter; the steps after it
        // let the round react to the new position.
        Tank(seat).GetTransform().SetPosition(at);
        harness_->Step(3);
    }
    void Capture(int seat) {
        const int team = Tank(seat).TeamID;
        // 3 - team names the other side: 1 gives 2 and 2 gives 1. The enemy base must come first,
        // because arriving home without the enemy flag scores nothing.
        DriveTo(seat, HomeOf(3 - team));
        DriveTo(seat, HomeOf(team));
    }
};

TEST_F(TankFlagTest, ATankTakesOnlyTheEnemyFlagAndScoresOnlyWithItAtItsOwnBase) {
    Start(4);
    TankPlayer& red = Tank(0);
    DriveTo(0, HomeOf(1));
    EXPECT_FALSE(red.IsHaveFlag) << "its own flag is not taken";
    EXPECT_TRUE(Flags().Flag[0]->ActiveSelf());
    EXPECT_EQ(Flags().RedScore, 0) << "its own base without the enemy flag scores nothing";

    DriveTo(0, HomeOf(2));
    EXPECT_TRUE(red.IsHaveFlag);
    EXPECT_FALSE(Flags().Flag[1]->ActiveSelf()) << "the flag leaves its base";
    EXPECT_TRUE(red.MyFlag->ActiveSelf()) << "and rides on the tank";
    EXPECT_EQ(Flags().BlueScore, 0) << "the enemy base scores nothing";
    // A null outcome means the round is still undecided.
    EXPECT_TRUE(shell::RunReport::Outcome().is_null());

    DriveTo(0, HomeOf(1));
    EXPECT_EQ(Flags().RedScore, 1);
    EXPECT_TRUE(Flags().IsGameOver) << "the first capture ends the round";
    EXPECT_FALSE(red.IsMove);
    const auto outcome = shell::RunReport::Outcome();
    EXPECT_EQ(outcome["winners"], nlohmann::ordered_json({"Red", "Yellow"}));
    EXPECT_EQ(outcome["scores"], nlohmann::ordered_json({1, 0}));

    // A capture arriving after the end changes nothing.
    Flags().FlagCaptured(2);
    Flags().FlagCaptured(1);
    // Both sides were tried, so neither a second point for Red nor an equaliser for Blue may
    // appear.
    EXPECT_EQ(Flags().RedScore, 1);
    EXPECT_EQ(Flags().BlueScore, 0);
}

TEST_F(TankFlagTest, ADestroyedCarrierDropsTheFlagHomeAndComesBackSevenSecondsLaterBare) {
    Start(4);
    TankPlayer& blue = Tank(1);
    DriveTo(1, HomeOf(1));
    ASSERT_TRUE(blue.IsHaveFlag);
    // The tank is destroyed by a direct call and not by a shell, so the test has to name the
    // destroyer itself beforehand.
    blue.OtherName = "PlayerRed";
    blue.DestroyTank();
    EXPECT_TRUE(Flags().Flag[0]->ActiveSelf()) << "the flag is back at its base";
    EXPECT_FALSE(blue.IsHaveFlag);
    EXPECT_FALSE(blue.GetGameObject().ActiveSelf());

    // Looks 0.2 s before the delay ends and, after 0.4 s more, 0.2 s past it, which leaves room
    // for the length of a frame.
    harness_->StepSeconds(kTanks.flagRespawn - 0.2f);
    EXPECT_FALSE(blue.GetGameObject().ActiveSelf()) << "still waiting";
    harness_->StepSeconds(0.4f);
    ASSERT_TRUE(blue.GetGameObject().ActiveSelf());
    EXPECT_FALSE(blue.IsDeath);
    EXPECT_FALSE(blue.IsHaveFlag);
    EXPECT_FALSE(blue.IsBonus) << "capture the flag brings it back without a shield";
    EXPECT_NEAR(blue.GetTransform().Position().x, 7.2f, 0.3f) << "at its own respawn point";
    EXPECT_TRUE(shell::RunReport::Outcome().is_null());
}

// A team-mate's loss elsewhere takes nothing from the carrier: with an idle person's tank shot at
// its respawn point every few seconds, its side could otherwise never bring a flag home.
TEST_F(TankFlagTest, ATeamMateDestroyedElsewhereLeavesTheFlagWithItsCarrier) {
    Start(4);
    TankPlayer& blue = Tank(1);
    TankPlayer& green = Tank(2);
    ASSERT_EQ(blue.TeamID, green.TeamID);
    DriveTo(1, HomeOf(1));
    ASSERT_TRUE(blue.IsHaveFlag);
    green.DestroyTank();
    EXPECT_TRUE(blue.IsHaveFlag) << "the carrier keeps the flag";
    EXPECT_TRUE(blue.MyFlag->ActiveSelf());
    EXPECT_FALSE(Flags().Flag[0]->ActiveSelf()) << "the flag is not back at its base";
    DriveTo(1, HomeOf(2));
    EXPECT_EQ(Flags().BlueScore, 1) << "and brings it home";
}

TEST_F(TankFlagTest, ShellsSpareTeamMatesAndDestroyEnemies) {
    Start(4);
    // Pressing comes first because a held tank stops turning, so the rotation set afterwards stays
    // as it is; letting go fires the shell, and half a second lets it arrive.
    const auto fireAt = [&](int target) {
        TankPlayer& red = Tank(0);
        harness_->HoldButton(0, true);
        harness_->Step(1);
        red.GetTransform().SetPosition({-2.0f, 1.2f, 0.0f});
        // glm::quat takes w first, so this is no rotation at all. The target is then set 1.8 units
        // along +x at the same height, in the line of fire.
        red.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        Tank(target).GetTransform().SetPosition({-0.2f, 1.2f, 0.0f});
        harness_->Step(1);
        harness_->HoldButton(0, false);
        harness_->StepSeconds(0.5f);
    };
    fireAt(3);
    EXPECT_FALSE(Tank(3).IsDeath) << "Yellow is Red's team-mate";
    EXPECT_TRUE(Tank(3).GetGameObject().ActiveSelf());
    // Yellow still stands on the spot where Blue is about to be put, and would otherwise share the
    // second shell's path.
    Tank(3).GetTransform().SetPosition({-7.0f, 3.0f, 0.0f});
    fireAt(1);
    EXPECT_TRUE(Tank(1).IsDeath) << "Blue is not";
}

struct CaptureCase {
    const char* name;
    int players;
    int cups;
    int capturer;
    std::vector<std::string> winners;
    // An empty optional means that no points were written for that entry, which is different from
    // a written 0.
    std::array<std::optional<int>, 4> counts;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages, so it has to stay in the namespace of CaptureCase.
void PrintTo(const CaptureCase& c, std::ostream* out) {
    *out << c.name;
}

// TankFlagTest already brings the GoogleTest fixture base, so only the parameter interface is
// added; TestWithParam would bring that base in a second time.
class TankFlagPoints : public TankFlagTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(TankFlagPoints, TheCapturingSideWinsAndOnlyTheVersusTournamentWritesPoints) {
    const CaptureCase& c = GetParam();
    Start(c.players, c.cups);
    Capture(c.capturer);
    ASSERT_TRUE(Flags().IsGameOver);
    EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json(c.winners));
    EXPECT_EQ(NewCounts(), c.counts);
}

// In VersusRed the capturer is seat 3, Yellow, yet the 3 points are expected in entry 0, so they
// belong to the side and not to the seat. With three players seat 3 is empty and Red wins alone.
// The last argument turns the case names into test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, TankFlagPoints,
    ::testing::Values(
        CaptureCase{"QuickGameRed", 4, 0, 0, {"Red", "Yellow"}, {}},
        CaptureCase{"TournamentBlue", 4, 1, 2, {"Blue", "Green"}, {}},
        CaptureCase{"VersusRed", 4, 3, 3, {"Red", "Yellow"}, {3, 0, std::nullopt, std::nullopt}},
        CaptureCase{"VersusBlue", 4, 3, 1, {"Blue", "Green"}, {0, 3, std::nullopt, std::nullopt}},
        CaptureCase{"ThreePeopleRedAlone", 3, 0, 0, {"Red"}, {}},
        CaptureCase{"ThreePeopleBlueWithGreen", 3, 0, 1, {"Blue", "Green"}, {}}),
    [](const ::testing::TestParamInfo<CaptureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace minigames
