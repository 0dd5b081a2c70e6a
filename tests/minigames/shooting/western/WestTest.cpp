/*
 * Plays WestGame rounds, in which figures run round a circle, turn at each press of their button
 * and fire volleys of two bullets. To make a shot predictable, the tests freeze figures at chosen
 * angles with StandAt and remove the crates with ClearCover. Falls are recorded in the
 * controller's Names, first out first, and the points follow that order. Whether a frame is
 * stepped between two falls matters, because figures falling in one frame can tie. The last tests
 * check which wins count toward a stored achievement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "minigames/shooting/western/WestGameController.h"
#include "minigames/shooting/western/WestPlayer.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class WestTest : public testsupport::RoundFixture {
protected:
    // Speeds and the bots' decisions involve chance, so the seed is a parameter; a test can pick
    // another, as the bot test does with 4.
    void Start(int players, int needBot = 0, int cups = 0, uint64_t seed = 1,
               std::vector<std::pair<std::string, int>> settings = {}) {
        ASSERT_TRUE(StartRound("WestGame", {.players = players,
                                            .needBot = needBot,
                                            .cups = cups,
                                            .seed = seed,
                                            .settings = std::move(settings)}));
    }
    WestGameController& Controller() { return RoundAs<WestGameController>(); }
    // A missing or inactive person's figure is replaced by the seat's bot, so seat 0 must have a
    // person. A test that acts on a figure after its fall keeps the reference instead of calling
    // this again.
    WestPlayer& Figure(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if ((figure == nullptr || !figure->ActiveSelf()) && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<WestPlayer>();
    }
    int Bullets() const {
        return static_cast<int>(engine::GameObject::FindGameObjectsWithTag("Bullet").size());
    }
    // Stands the figure still at `angle` degrees on its circle, facing the centre.
    void StandAt(WestPlayer& figure, float angle) {
        const float r = glm::radians(angle);
        // A press negates target, and zero negated is still zero, so a figure placed here can fire
        // without starting to run.
        figure.Speed = 0.0f;
        figure.target = 0.0f;
        // At 180 degrees the figure stands at (-Radius, 0) turned by 270 degrees, so its up
        // direction, along which it fires, points right to the centre.
        figure.GetTransform().SetPosition({figure.Radius * std::cos(r), figure.Radius * std::sin(r), 0.0f});
        figure.GetTransform().SetEulerAngles({0.0f, 0.0f, angle + 90.0f});
    }
    void ClearCover() {
        for (engine::GameObject* cover : engine::GameObject::FindGameObjectsWithTag("Ground")) {
            engine::Destroy(cover);
        }
        // The crates are gone after this frame, but figures that have not been frozen move on
        // during it.
        Harness().Step(1);
    }
};

TEST_F(WestTest, APressTurnsRoundAndFiresTwoBulletsUntilTheMagazineIsEmpty) {
    Start(2);
    WestPlayer& red = Figure(0);
    ClearCover();
    // The magazine counts down 4, 3, 2, 1, 0 over the five volleys.
    for (int volley = 1; volley <= 5; ++volley) {
        const float before = red.target;
        red.PressButton();
        EXPECT_EQ(red.target, -before) << "every press turns the figure round";
        EXPECT_EQ(red.BulletCount, 5 - volley);
        // The count is exact because the wait at the end of each pass has cleared the volley
        // before.
        EXPECT_EQ(Bullets(), 2) << "two bullets a volley";
        Harness().StepSeconds(0.4f);  // the bullets leave the arena
    }
    const float before = red.target;
    red.PressButton();
    EXPECT_EQ(red.target, -before) << "an empty magazine still turns the figure";
    EXPECT_EQ(red.BulletCount, 0);
    EXPECT_EQ(Bullets(), 0) << "but fires nothing";
}

TEST_F(WestTest, AnEmptyMagazineRefillsTwoSecondsAfterItsLastVolleyAndAPartOneNever) {
    Start(2);
    WestPlayer& red = Figure(0);
    WestPlayer& blue = Figure(1);
    // Blue keeps two shots while Red goes to zero, so the same wait tests a part-used and an empty
    // magazine.
    for (int i = 0; i < 3; ++i) {
        blue.PressButton();
    }
    for (int i = 0; i < 5; ++i) {
        red.PressButton();
    }
    // 1.9 s and then 0.15 s more enclose the two second reload.
    Harness().StepSeconds(1.9f);
    EXPECT_EQ(red.BulletCount, 0);
    EXPECT_TRUE(red.IsReloadSound) << "the reload sound plays once the magazine is empty";
    EXPECT_FALSE(red.Bullets[0]->ActiveSelf()) << "every icon is hidden";
    Harness().StepSeconds(0.15f);
    EXPECT_EQ(red.BulletCount, 5);
    EXPECT_FALSE(red.IsReloadSound);
    EXPECT_TRUE(red.Bullets[4]->ActiveSelf());
    Harness().StepSeconds(5.0f);
    EXPECT_EQ(blue.BulletCount, 2) << "a magazine with shots left is never topped up";
    // Icons follow the count: with two shots left, indexes 0 and 1 show and index 2 is hidden.
    EXPECT_TRUE(blue.Bullets[1]->ActiveSelf());
    EXPECT_FALSE(blue.Bullets[2]->ActiveSelf());
}

TEST_F(WestTest, PressesCountOnlyWhileTheRoundRuns) {
    // LoadRound leaves the countdown running, which the first press needs; IsStart marks its end.
    LoadRound("WestGame", {.players = 2});
    Harness().Step(2);
    WestPlayer& red = Figure(0);
    red.PressButton();
    EXPECT_EQ(red.BulletCount, 5) << "not during the countdown";
    ASSERT_TRUE(Harness().StepUntil([&] { return Controller().IsStart; }, 3.0f));
    // The button is held for two frames and yet costs one volley, so holding does not repeat the
    // shot.
    Harness().HoldButton(0, true);
    Harness().Step(2);
    Harness().HoldButton(0, false);
    EXPECT_EQ(red.BulletCount, 4) << "the seat's button fires";
    // With two seats, Blue's fall leaves Red alone and ends the round.
    Figure(1).DestroyPlayer();
    ASSERT_TRUE(PlayToOutcome(1.0f));
    red.PressButton();
    EXPECT_EQ(red.BulletCount, 4) << "nor after the end";
    EXPECT_TRUE(Controller().Buttons[0]->ActiveSelf()) << "the buttons stay on screen";
}

TEST_F(WestTest, ABulletKillsAnyFigureItTouchesItsShooterToo) {
    Start(4);
    ClearCover();
    WestPlayer& red = Figure(0);
    WestPlayer& blue = Figure(1);
    // Red and Blue face each other across the centre; the other two stand at the top and bottom,
    // out of the line of fire.
    StandAt(red, 180.0f);
    StandAt(blue, 0.0f);
    StandAt(Figure(2), 90.0f);
    StandAt(Figure(3), 270.0f);
    red.PressButton();
    Harness().StepSeconds(0.5f);
    ASSERT_EQ(Controller().Names, std::vector<std::string>{"PlayerBlue"});
    // Green walks into its own volley: the bullets are turned back at it.
    WestPlayer& green = Figure(2);
    green.Shot();
    for (engine::GameObject* bullet : engine::GameObject::FindGameObjectsWithTag("Bullet")) {
        // Green stands at the top and fires down toward the centre, so bullets moved 0.9 above it
        // fly through it.
        bullet->GetTransform().SetPosition(green.GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f));
    }
    Harness().StepSeconds(0.1f);
    EXPECT_EQ(Controller().Names.back(), "PlayerGreen");
}

TEST_F(WestTest, AFigureIsOutOnceAndLeavesItsCorpse) {
    Start(4);
    // The reference is taken once, since the second call must reach the same figure after its
    // fall.
    WestPlayer& green = Figure(2);
    green.DestroyPlayer();
    green.DestroyPlayer();
    Harness().Step(1);
    EXPECT_EQ(Controller().Names, std::vector<std::string>{"PlayerGreen"});
    EXPECT_EQ(engine::GameObject::Find("PlayerGreen"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Corpse"), nullptr);
}

TEST_F(WestTest, CoverBreaksAndSceneryStopsBullets) {
    Start(2);
    WestPlayer& red = Figure(0);
    WestPlayer& blue = Figure(1);
    // Taken before the volley, because the check is that exactly one crate is missing afterwards.
    const size_t cover = engine::GameObject::FindGameObjectsWithTag("Ground").size();
    StandAt(red, 180.0f);  // the crate at (-1.6, 0) stands between Red and the centre
    // Blue stands at the top, away from the horizontal shot, so no fall can mix with the broken
    // crate.
    StandAt(blue, 90.0f);
    red.PressButton();
    Harness().StepSeconds(0.3f);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Ground").size(), cover - 1);
    EXPECT_EQ(Bullets(), 0) << "the bullets that broke it are gone";
    StandAt(red, 270.0f);  // straight up across the empty middle to the border
    StandAt(blue, 0.0f);
    // Without crates the border is the one thing left in the path, so it must be what removes the
    // bullets.
    ClearCover();
    red.PressButton();
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(Bullets(), 0) << "the scenery stopped them";
    EXPECT_TRUE(Controller().Names.empty());
}

TEST_F(WestTest, AFigureThatBumpsIntoAnotherTurnsRound) {
    Start(2);
    WestPlayer& red = Figure(0);
    WestPlayer& blue = Figure(1);
    // Blue waits 20 degrees further round the circle than Red, in the direction of growing angles.
    StandAt(blue, 250.0f);
    blue.Speed = 0.0f;
    StandAt(red, 230.0f);
    red.Speed = 30.0f;
    red.RandomSpeed = 0;
    // StandAt set target to zero; this call gives Red a direction again, and the check below makes
    // sure it is the positive one.
    red.ChangeSpeed();  // toward Blue
    ASSERT_GT(red.target, 0.0f);
    // target changes its sign when Red turns, so a negative value is the bump.
    ASSERT_TRUE(Harness().StepUntil([&] { return red.target < 0.0f; }, 2.0f));
}

TEST_F(WestTest, ABotFiresAtWhatItsRaysMeet) {
    Start(1, 0, 0, 4);
    ClearCover();
    WestPlayer& bot = Figure(1);
    StandAt(bot, 0.0f);
    StandAt(Figure(0), 270.0f);
    StandAt(Figure(2), 90.0f);
    StandAt(Figure(3), 180.0f);  // straight across
    // A bot that sees a target may still decide to wait, so it gets up to 20 looks, and the loop
    // ends as soon as somebody falls.
    int shots = 0;
    for (int look = 0; look < 20 && Controller().Names.empty(); ++look) {
        // Puts the wait at its end, so that the bot is due to look now.
        bot.WaitTimer = bot.spawnWait;
        const int before = bot.BulletCount;
        bot.Look();
        // The difference is taken around a single Look, so a reload between two frames cannot
        // distort the sum.
        shots += before - bot.BulletCount;
        EXPECT_GE(bot.spawnWait, bot.MinValue);
        EXPECT_LE(bot.spawnWait, bot.MaxValue);
        Harness().Step(1);
    }
    EXPECT_GT(shots, 0);
    // The last volley may still be in the air when the loop ends.
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(Controller().Names, std::vector<std::string>{"PlayerYellow"});
}

TEST_F(WestTest, ALookThatMeetsNothingOnlyDrawsTheNextWait) {
    Start(1);
    ClearCover();
    WestPlayer& bot = Figure(2);
    StandAt(bot, 100.0f);
    for (int seat : {0, 1, 3}) {
        // Seats 0, 1 and 3 go to 140, 180 and 260 degrees, which leaves the point opposite the
        // bot, 280 degrees, empty.
        StandAt(Figure(seat), 100.0f + 40.0f * static_cast<float>(seat + 1));
    }
    bot.ColliderTeag.clear();  // the scene's bots also take the scenery as worth a shot
    // An arbitrary mark: if the look had fired or chosen to wait, the timer would no longer be 5.
    bot.WaitTimer = 5.0f;
    bot.Look();
    EXPECT_EQ(bot.BulletCount, 5);
    EXPECT_EQ(bot.WaitTimer, 5.0f);
    // With the scenery counting, the straight ray meets the border: a shot or a coin that says wait.
    bot.ColliderTeag = "Finish";
    bot.Look();
    // Chance decides between the two results, so either is accepted: one volley spent, 5 to 4, or
    // the timer back at zero.
    EXPECT_TRUE(bot.BulletCount == 4 || bot.WaitTimer == 0.0f);
}

// One row: who falls in which order, and the points each seat must then have. A seat missing from
// fallOrder but in play is the winner.
struct PlacesCase {
    int players;
    std::vector<int> fallOrder;  // seats, first out first
    std::array<int, 4> points;   // -1: not written
};

void PrintTo(const PlacesCase& c, std::ostream* out) {
    *out << c.players << " seats";
}

class WestPlacesTest : public WestTest, public ::testing::WithParamInterface<PlacesCase> {};

TEST_P(WestPlacesTest, PointsFollowTheOrderOfFalling) {
    const PlacesCase& c = GetParam();
    Start(c.players, 0, 1);
    for (int seat : c.fallOrder) {
        Figure(seat).DestroyPlayer();
        // A frame between the falls gives each its own place; without it the last ones could count
        // as fallen together.
        Harness().Step(1);
    }
    ASSERT_TRUE(PlayToOutcome(1.0f));
    const auto counts = NewCounts();
    for (int seat = 0; seat < 4; ++seat) {
        if (c.points[seat] < 0) {
            // A seat that is not in play must have no count at all, which differs from a count of
            // 0.
            EXPECT_FALSE(counts[seat].has_value()) << "seat " << seat;
        } else {
            EXPECT_EQ(counts[seat], c.points[seat]) << "seat " << seat;
        }
    }
}

// With four seats falling 2, 0, 3, the points are 0, 1, 2 in that order and seat 1, left standing,
// gets 3. With fewer seats the low places drop out but the first to fall still gets 0: three seats
// give 0, 2, 3 and two give 0, 3.
INSTANTIATE_TEST_SUITE_P(Places, WestPlacesTest,
                         ::testing::Values(PlacesCase{4, {2, 0, 3}, {1, 3, 0, 2}},
                                           PlacesCase{3, {1, 2}, {3, 0, 2, -1}},
                                           PlacesCase{2, {0}, {0, 3, -1, -1}}));

TEST_F(WestTest, TheLastTwoFallingTogetherIsATie) {
    Start(2, 0, 1);
    // Both fall without a frame between them, so neither is the last one standing.
    Figure(0).DestroyPlayer();
    Figure(1).DestroyPlayer();
    ASSERT_TRUE(PlayToOutcome(1.0f));
    EXPECT_TRUE(shell::RunReport::Outcome()["tie"].get<bool>());
    for (const auto& count : NewCounts()) {
        EXPECT_EQ(count, 0);
    }
}

// One row: the hat Red wears, the stored win count and unlock flag before the round, the count
// expected after it, and whether this win sets the flag.
struct AchievementCase {
    int hat;
    int stored;
    int achieved;
    int expected;
    bool unlocked;
};

void PrintTo(const AchievementCase& c, std::ostream* out) {
    *out << "hat " << c.hat << ", " << c.stored << " stored, unlocked " << c.achieved;
}

class WestAchievementTest : public WestTest, public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(WestAchievementTest, TheFifthWinInHatOneUnlocksIt) {
    const AchievementCase& c = GetParam();
    Start(1, 0, 0, 1, {{"HatsRed", c.hat}, {"WestAchieveNum", c.stored}, {"Achive2", c.achieved}});
    // Bringing down the other three seats leaves Red, the one person, as the winner.
    for (int seat = 1; seat < 4; ++seat) {
        Figure(seat).DestroyPlayer();
    }
    ASSERT_TRUE(PlayToOutcome(1.0f));
    EXPECT_EQ(Harness().Store().GetInt("WestAchieveNum"), c.expected);
    Harness().StepSeconds(0.2f);
    // When the win unlocks nothing the flag must keep its earlier value.
    EXPECT_EQ(Harness().Store().GetInt("Achive2"), c.unlocked ? 1 : c.achieved);
}

// A win in hat 1 adds one: 0 becomes 1, 3 becomes 4, and 4 becomes 5, which unlocks. From 5 the
// count stays at 5 and the flag is left alone. Another hat, or a flag already set, leaves the 3
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Wins, WestAchievementTest,
    ::testing::Values(AchievementCase{1, 0, 0, 1, false}, AchievementCase{1, 3, 0, 4, false},
                      AchievementCase{1, 4, 0, 5, true}, AchievementCase{1, 5, 0, 5, false},
                      AchievementCase{2, 3, 0, 3, false}, AchievementCase{1, 3, 1, 3, false}));

TEST_F(WestTest, TwoPeopleOrALossNeverCountTowardTheAchievement) {
    // Red wins here in the right hat, so the second person is what keeps the count at 2.
    Start(2, 0, 0, 1, {{"HatsRed", 1}, {"WestAchieveNum", 2}});
    Figure(1).DestroyPlayer();
    ASSERT_TRUE(PlayToOutcome(1.0f));
    EXPECT_EQ(Harness().Store().GetInt("WestAchieveNum"), 2);
    // Now Red plays alone with the same hat and count, so the loss is the reason that nothing is
    // added.
    Start(1, 0, 0, 1, {{"HatsRed", 1}, {"WestAchieveNum", 2}});
    Figure(0).DestroyPlayer();
    Controller().EndGameRound();  // in the very frame Red fell: Red must not be ranked the winner
    ASSERT_TRUE(PlayToOutcome(1.0f));
    EXPECT_EQ(Harness().Store().GetInt("WestAchieveNum"), 2);
}

}  // namespace
}  // namespace minigames
