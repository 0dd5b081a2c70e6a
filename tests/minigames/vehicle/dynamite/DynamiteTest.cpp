/*
 * Plays DesertGame2 rounds, in which the holder throws the dynamite at another figure, and checks
 * throws, catches, fuse, bots, coins and the scene that follows. A throw has stages the tests tell
 * apart: PlayerButton draws a target and begins the wind-up, then an object named FlyingDynamite
 * exists, and whoever it strikes becomes the new holder. The controller's IsCanDestroy is true
 * while the dynamite is held or wound up and false in flight, when a finished fuse waits for the
 * catch. Tests shorten BombTimer to end the fuse at a chosen stage.
 */
#include <gtest/gtest.h>

#include <set>

#include "minigames/vehicle/dynamite/DesertLevel2Controller.h"
#include "minigames/vehicle/dynamite/DesertPlayerLevel2.h"
#include "minigames/vehicle/dynamite/DinamitePrefabScript.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class DynamiteTest : public testsupport::RoundFixture {
protected:
    void Start(int players, int needBot = 0, int cups = 0, uint64_t seed = 1) {
        ASSERT_TRUE(
            StartRound("DesertGame2", {.players = players, .needBot = needBot, .cups = cups, .seed = seed}));
    }
    DesertLevel2Controller& Controller() { return RoundAs<DesertLevel2Controller>(); }
    // Prefers the person's figure and falls back to the bot's when that is inactive. AiPlayer
    // starts at seat 1, so seat 3 reads AiPlayer[2].
    DesertPlayerLevel2& Thrower(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<DesertPlayerLevel2>();
    }
    // Null after an explosion until the next hand-out, because the stored name then belongs to a
    // figure that is gone. Tests use this to wait for the fresh dynamite.
    DesertPlayerLevel2* Holder() {
        engine::GameObject* figure = engine::GameObject::Find(Controller().BombPlayerName);
        return figure != nullptr ? figure->GetComponent<DesertPlayerLevel2>() : nullptr;
    }
    // The flying object exists only between the end of the wind-up and the catch, so null means
    // that nothing is in the air.
    DinamitePrefabScript* Flying() {
        engine::GameObject* flying = engine::GameObject::Find("FlyingDynamite");
        return flying != nullptr ? flying->GetComponent<DinamitePrefabScript>() : nullptr;
    }
    // Throws from the holder at `target` (the draw is made to land on it).
    void ThrowAt(DesertPlayerLevel2& holder, DesertPlayerLevel2& target) {
        holder.TargetObjects = {&target.GetGameObject()};
        holder.PlayerButton();
    }
};

TEST_F(DynamiteTest, TheHolderThrowsAtARandomOtherPlayerWhoCatchesItWithoutANewFuse) {
    // Collected over all the seeds, since a single round cannot show that the target is drawn.
    std::set<std::string> targets;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Start(4, 0, 0, seed);
        DesertPlayerLevel2* holder = Holder();
        ASSERT_NE(holder, nullptr) << "the dynamite is handed out as the game starts";
        EXPECT_NEAR(Controller().BombTimer, 10.0f, 0.05f);
        EXPECT_NEAR(Controller().Source->Pitch(), 1.1f, 0.06f);
        EXPECT_EQ(holder->TargetObjects.size(), 3u) << "everyone but itself";
        holder->PlayerButton();
        EXPECT_FALSE(holder->IsHaveDinamite);
        const std::string target = holder->TargetTransform->Name();
        EXPECT_NE(target, holder->GetGameObject().Name());
        targets.insert(target);
        EXPECT_TRUE(Controller().IsCanDestroy) << "held through the wind-up";
        // Long enough for the wind-up to end and the dynamite to leave the hand.
        Harness().StepSeconds(0.32f);
        ASSERT_NE(Flying(), nullptr);
        EXPECT_FALSE(Controller().IsCanDestroy);
        EXPECT_FALSE(holder->MyDinamite->ActiveSelf());
        // Taken in flight to compare with the value after the catch: a new fuse would read about
        // 10, a running one must be lower.
        const float fuse = Controller().BombTimer;
        ASSERT_TRUE(Harness().StepUntil([&] { return Flying() == nullptr; }, 2.0f));
        EXPECT_EQ(Controller().BombPlayerName, target) << "seed " << seed;
        EXPECT_TRUE(Holder()->IsHaveDinamite);
        EXPECT_TRUE(Controller().IsCanDestroy);
        EXPECT_LT(Controller().BombTimer, fuse) << "the fuse runs on through the catch";
    }
    EXPECT_GE(targets.size(), 3u) << "the targets are drawn, not fixed";
}

TEST_F(DynamiteTest, WhoeverItStrikesOnTheWayCatchesIt) {
    Start(4);
    DesertPlayerLevel2& red = Thrower(0);
    DesertPlayerLevel2& blue = Thrower(1);
    DesertPlayerLevel2& yellow = Thrower(3);
    if (Holder() != &red) {
        // The drawn holder's flag is cleared before Red receives the dynamite, so that two figures
        // do not hold it at once.
        Holder()->IsHaveDinamite = false;
        red.ControllerDinamite();
    }
    // Yellow steps onto the line from Red to Blue.
    yellow.GetTransform().SetPosition((red.GetTransform().Position() + blue.GetTransform().Position()) *
                                      0.5f);
    // The throw is aimed at Blue, but Yellow stands at the midpoint and is met first.
    ThrowAt(red, blue);
    ASSERT_TRUE(Harness().StepUntil([&] { return Flying() != nullptr; }, 0.5f));
    ASSERT_TRUE(Harness().StepUntil([&] { return Flying() == nullptr; }, 2.0f));
    EXPECT_EQ(Controller().BombPlayerName, "PlayerYellow");
    EXPECT_FALSE(blue.IsHaveDinamite);
}

TEST_F(DynamiteTest, AFuseThatEndsInFlightWaitsForTheCatch) {
    Start(4);
    DesertPlayerLevel2& holder = *Holder();
    DesertPlayerLevel2& target = Thrower(holder.GetGameObject().Name() == "PlayerRed" ? 1 : 0);
    // Copied because the catch sets off the explosion that removes this figure.
    const std::string catcher = target.GetGameObject().Name();
    ThrowAt(holder, target);
    ASSERT_TRUE(Harness().StepUntil([&] { return Flying() != nullptr; }, 0.5f));
    // Runs out within the three steps that follow, while the dynamite is still in the air.
    Controller().BombTimer = 0.01f;
    Harness().Step(3);
    EXPECT_TRUE(Controller().Names.empty()) << "nobody explodes while it flies";
    EXPECT_FALSE(Controller().BombActivate);
    ASSERT_TRUE(Harness().StepUntil([&] { return Flying() == nullptr; }, 2.0f));
    Harness().Step(1);
    ASSERT_EQ(Controller().Names.size(), 1u) << "the catch sets it off at once";
    EXPECT_EQ(Controller().Names[0], catcher);
}

TEST_F(DynamiteTest, AFuseThatEndsInTheWindUpBlowsUpTheThrowerAndNothingFlies) {
    Start(4);
    DesertPlayerLevel2& holder = *Holder();
    const std::string name = holder.GetGameObject().Name();
    holder.PlayerButton();
    // Shorter than the wind-up, so the fuse ends in the thrower's hand. The half second stepped
    // next would otherwise have been enough for the throw to leave.
    Controller().BombTimer = 0.1f;
    Harness().StepSeconds(0.5f);
    ASSERT_EQ(Controller().Names, std::vector<std::string>{name});
    EXPECT_EQ(Flying(), nullptr) << "the throw died with its thrower";
    ASSERT_TRUE(Harness().StepUntil([&] { return Holder() != nullptr; }, 1.0f))
        << "a second later a fresh dynamite";
    EXPECT_NE(Controller().BombPlayerName, name);
    EXPECT_NEAR(Controller().BombTimer, 10.0f, 0.05f);
    for (const engine::ObjectRef& figure : Controller().Players) {
        auto* player = figure->GetComponent<DesertPlayerLevel2>();
        // Four began and one is out, so each of the three left has two possible targets instead of
        // three.
        EXPECT_EQ(player->TargetObjects.size(), 2u) << "the throwers forgot the one who is out";
    }
}

TEST_F(DynamiteTest, APersonThrowsWithTheSeatButtonOnlyWhileHolding) {
    Start(4);
    DesertPlayerLevel2& holder = *Holder();
    const int seat = shell::SeatOfFigureName(holder.GetGameObject().Name());
    // The next seat round the table; the remainder takes seat 3 back to 0.
    const int other = (seat + 1) % 4;
    Harness().HoldButton(other, true);
    Harness().Step(2);
    Harness().HoldButton(other, false);
    EXPECT_TRUE(holder.IsHaveDinamite) << "another seat's button does nothing";
    // Held over two steps so that the game gets to see the press, then released.
    Harness().HoldButton(seat, true);
    Harness().Step(2);
    Harness().HoldButton(seat, false);
    EXPECT_FALSE(holder.IsHaveDinamite);
    ASSERT_TRUE(Harness().StepUntil([&] { return Flying() != nullptr; }, 0.5f));
}

TEST_F(DynamiteTest, BotsThrowAfterTheirHoldingTimes) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Start(1, 0, 0, seed);
        for (int seat = 1; seat < 4; ++seat) {
            // Before a bot's first throw the holding time lies between 0.15 and 3 s. After a throw
            // it is set anew within 0.1 to 1.5 s, which the end of the loop checks.
            const float first = Thrower(seat).NeedTime;
            EXPECT_GE(first, 0.15f);
            EXPECT_LE(first, 3.0f);
        }
        engine::Ref<DesertPlayerLevel2> bot;
        ASSERT_TRUE(Harness().StepUntil(
            [&] {
                bot = Holder();
                // More than 3 s of fuse are required so that even the longest first hold can end
                // before the explosion.
                return bot.IsValid() && bot->IsAIPlayer && bot->IsHaveDinamite &&
                       Controller().BombTimer > 3.0f;
            },
            40.0f));
        // The part of the holding time still to come: with a NeedTime of 2.0 and an AiTimer of 0.5
        // the throw is due in 1.5 s.
        const float waited = bot->NeedTime - bot->AiTimer;
        ASSERT_TRUE(Harness().StepUntil([&] { return !bot->IsHaveDinamite; }, waited + 0.1f));
        EXPECT_GE(bot->NeedTime, 0.1f);
        EXPECT_LE(bot->NeedTime, 1.5f);
    }
}

TEST_F(DynamiteTest, TheWinnerGetsCoinsOnceAndNoNewDynamite) {
    Start(2, 0, 0, 3);
    // A known balance makes the payment readable: 110 to 124 afterwards means that 10 to 24 coins
    // were paid.
    harness_->Store().SetInt("Coins", 100);
    ASSERT_TRUE(PlayToOutcome(12.0f));
    ASSERT_EQ(Controller().Names.size(), 1u);
    // Goes past the one-second pause after an explosion, so a fresh dynamite would have been
    // handed out by now if the round still ran.
    Harness().StepSeconds(1.5f);
    const int coins = harness_->Store().GetInt("Coins");
    EXPECT_GE(coins, 110);
    EXPECT_LE(coins, 124);
    EXPECT_EQ(shell::RunReport::Outcome()["coins"], coins - 100);
    Controller().IGameOver();  // a second end pays nothing more
    Harness().StepSeconds(0.5f);
    EXPECT_EQ(harness_->Store().GetInt("Coins"), coins);
    // Names[0] is the one who exploded, so the winner is the other of the two seats.
    DesertPlayerLevel2& winner = Thrower(Controller().Names[0] == "PlayerRed" ? 1 : 0);
    EXPECT_FALSE(winner.IsHaveDinamite);
    EXPECT_FALSE(winner.MyDinamite->ActiveSelf()) << "no dynamite for the winner";
    EXPECT_TRUE(Controller().GameOverButtons->ActiveSelf());
}

TEST_F(DynamiteTest, ATieWritesZerosAndPaysNoCoins) {
    Start(2, 0, 0);
    harness_->Store().SetInt("Coins", 100);
    // Both go out with no step between them, so nobody is left to win.
    Thrower(0).DestroyPlayer();
    Thrower(1).DestroyPlayer();
    ASSERT_TRUE(PlayToOutcome(0.5f));
    EXPECT_TRUE(shell::RunReport::Outcome()["tie"].get<bool>());
    Harness().StepSeconds(1.0f);
    EXPECT_EQ(harness_->Store().GetInt("Coins"), 100);
    for (const auto& count : NewCounts()) {
        EXPECT_EQ(count, 0);
    }
}

// How a finished round leads on. With cups 0 the scene shows its own buttons, and with 1 or 3 the
// tournament scene follows. With 2 a board follows, chosen by adventureMap: 2 leads to BoardGame2,
// while 1 and 7 lead to BoardGame.
struct NextCase {
    int cups;
    int adventureMap;
    float after;
    const char* scene;  // none: the scene's own buttons
};

class DynamiteNextTest : public DynamiteTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(DynamiteNextTest, TheRoundLeadsOnByItself) {
    const NextCase& c = GetParam();
    LoadRound("DesertGame2", {.players = 2, .cups = c.cups, .seed = 4});
    harness_->Store().SetInt("AdventureMap", c.adventureMap);
    // Leaves room for the start and the whole fuse of 10 s, which must run out before two players
    // have an outcome.
    ASSERT_TRUE(PlayToOutcome(14.0f));
    // Stops 0.1 s short of the expected moment, and the later step of 0.2 s crosses it: for 3.0 s
    // the checks fall at about 2.9 and 3.1.
    Harness().StepSeconds(c.after - 0.1f);
    // The one entry is the game scene itself, so a second entry means the round has moved on.
    EXPECT_EQ(Harness().LoadedScenes().size(), 1u) << "not before " << c.after << " s";
    EXPECT_FALSE(Controller().GameOverButtons->ActiveSelf());
    Harness().StepSeconds(0.2f);
    if (c.scene == nullptr) {
        EXPECT_TRUE(Controller().GameOverButtons->ActiveSelf());
        EXPECT_EQ(Harness().LoadedScenes().size(), 1u);
    } else {
        ASSERT_EQ(Harness().LoadedScenes().size(), 2u);
        EXPECT_EQ(Harness().LoadedScenes().back(), c.scene);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DynamiteNextTest,
    ::testing::Values(NextCase{0, 0, 2.0f, nullptr}, NextCase{1, 0, 3.0f, "TournamentScene"},
                      NextCase{3, 0, 3.0f, "TournamentScene"}, NextCase{2, 1, 3.0f, "BoardGame"},
                      NextCase{2, 2, 3.0f, "BoardGame2"}, NextCase{2, 7, 3.0f, "BoardGame"}));

}  // namespace
}  // namespace minigames
