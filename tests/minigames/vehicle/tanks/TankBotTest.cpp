#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "minigames/vehicle/tanks/FlagGameController.h"
#include "minigames/vehicle/tanks/TankBotPilot.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class TankBotTest : public testsupport::RoundFixture {
protected:
    TankPlayer& Tank(int seat) {
        return *Round().Player[static_cast<size_t>(seat)]->GetComponent<TankPlayer>();
    }
    glm::vec2 At(int seat) { return glm::vec2(Tank(seat).GetTransform().Position()); }
    void Place(int seat, glm::vec2 at, float degrees) {
        Tank(seat).GetTransform().SetPosition({at, 0.0f});
        Tank(seat).GetTransform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }
};

struct WayCase {
    const char* name;
    const char* scene;
    glm::vec2 from;
    float facing;
    glm::vec2 to;
    float within;  // game seconds
};

void PrintTo(const WayCase& c, std::ostream* out) {
    *out << c.name;
}

class TankBotWay : public TankBotTest, public ::testing::WithParamInterface<WayCase> {};

// The pilot drives the lone person's tank, which obeys the same one button: set down against a
// wall or behind one, it has to find the way round, and get there in about the time a player
// would, not stopping to turn at every cell of the grid.
TEST_P(TankBotWay, ThePilotGetsRoundTheWallsToItsGoal) {
    const WayCase& c = GetParam();
    ASSERT_TRUE(StartRound(c.scene, {.players = 1}));
    for (int seat = 1; seat < 4; ++seat) {
        Round().Player[static_cast<size_t>(seat)]->SetActive(false);  // the round's bots stay out of it
    }
    Place(0, c.from, c.facing);
    harness_->Step(1);
    TankBotPilot pilot;
    const float dt = 1.0f / 60.0f;
    const bool there = harness_->StepUntil(
        [&] {
            pilot.Steer(Tank(0), c.to, dt);
            return glm::distance(At(0), c.to) < kTanks.botCornerReached + 0.05f;
        },
        c.within);
    EXPECT_TRUE(there) << "stopped at (" << At(0).x << ", " << At(0).y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Maps, TankBotWay,
    ::testing::Values(
        // Nose against the wall that screens the red base, the base behind it.
        WayCase{"PressedAgainstAWall", "TankFlag5", {-4.5f, 0.0f}, 180.0f, {-7.0f, 0.0f}, 4.5f},
        // Nose into the arena's corner, the goal across the wall and past the rock.
        WayCase{"InACorner", "TankFlag5", {-7.9f, 3.9f}, 135.0f, {2.0f, -2.0f}, 7.0f},
        // From one base to the other, round both of their walls and the rock between.
        WayCase{"AcrossTheMap", "TankFlag5", {-7.0f, 0.0f}, 0.0f, {7.0f, 0.0f}, 8.5f},
        // Out from behind the middle wall of the first map.
        WayCase{"BehindTheMiddleWall", "TankFlag1", {-0.8f, 0.0f}, 0.0f, {1.2f, 0.0f}, 4.8f}),
    [](const ::testing::TestParamInfo<WayCase>& info) { return std::string(info.param.name); });

struct HomeCase {
    const char* scene;
    int players;  // idle people; the other seats are bots
};

void PrintTo(const HomeCase& c, std::ostream* out) {
    *out << c.scene << " with " << c.players << " idle";
}

class TankBotHome : public TankBotTest, public ::testing::WithParamInterface<HomeCase> {};

// Some side's bots fetch the enemy flag and bring it round the map's walls to their base well
// inside the round's longest time: with three idle people Yellow alone, with two Yellow against
// Green, with one Yellow against Blue and Green.
TEST_P(TankBotHome, TheBotsBringAFlagHome) {
    const HomeCase& c = GetParam();
    ASSERT_TRUE(StartRound(c.scene, {.players = c.players, .needBot = 1}));
    ASSERT_TRUE(Tank(3).IsAiPlayer);
    ASSERT_TRUE(PlayToOutcome(300.0f));
    const auto& flags = RoundAs<FlagGameController>();
    EXPECT_EQ(flags.RedScore + flags.BlueScore, 1);
    if (c.players == 3) {
        EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json({"Red", "Yellow"}));
    }
}

std::vector<HomeCase> HomeCases() {
    std::vector<HomeCase> cases;
    for (const char* scene : {"TankFlag1", "TankFlag2", "TankFlag3", "TankFlag4", "TankFlag5", "TankFlag6"}) {
        for (int players = 1; players <= 3; ++players) {
            cases.push_back({scene, players});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Maps, TankBotHome, ::testing::ValuesIn(HomeCases()),
                         [](const ::testing::TestParamInfo<HomeCase>& info) {
                             return std::string(info.param.scene) + "With" +
                                    std::to_string(info.param.players) + "Idle";
                         });

// Blue's defender was destroyed and is about to come back beside its flag. Yellow, a few lengths
// from the flag, waits for it with the gun on the respawn point instead of taking the flag and
// being shot in the back at once.
TEST_F(TankBotTest, ABotWaitsForTheDefenderComingBackBeforeTakingTheFlag) {
    ASSERT_TRUE(StartRound("TankFlag1", {.players = 3, .needBot = 1}));
    Place(1, {-7.0f, -3.6f}, 0.0f);  // the idle Blue far off, out of Yellow's sight
    Tank(2).OtherName = "PlayerYellow";
    Tank(2).DestroyTank();
    harness_->StepSeconds(kTanks.flagRespawn - 2.0f);
    Place(3, {4.5f, 0.0f}, 0.0f);
    TankPlayer& yellow = Tank(3);
    TankPlayer& green = Tank(2);

    ASSERT_TRUE(harness_->StepUntil([&] { return green.GetGameObject().ActiveSelf(); }, 2.5f));
    EXPECT_FALSE(yellow.IsHaveFlag) << "the flag was left until the defender was back";
    EXPECT_TRUE(harness_->StepUntil([&] { return green.DeathCount == 2; }, 1.5f))
        << "and the defender is met by a shell as it comes back";
    EXPECT_TRUE(harness_->StepUntil([&] { return yellow.IsHaveFlag; }, 4.0f)) << "then the flag is taken";
}

}  // namespace
}  // namespace minigames
