/*
 * Plays DesertGame rounds, in which a bump passes a burning dynamite from chick to chick, and
 * checks the fuse, the passes, stuns, bots, the achievement and how a round ends. A test starts a
 * round through the fixture, reaches a known state with WaitForDynamite and Spread, forces a
 * contact with Touch or a held stick, then steps the harness and reads the public fields of the
 * controller and the chicks. The controller knows the carrier by name, so Carrier looks the figure
 * up again on each call. An explosion removes its figure, so names that are needed afterwards are
 * copied into strings first.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "minigames/vehicle/desert/DesertGameController.h"
#include "minigames/vehicle/desert/DesertPlayer.h"
#include "shell/round/RunReport.h"
#include "shell/steering/SteeringBasics.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DesertTest : public testsupport::RoundFixture {
protected:
    // Returns void because a fatal assertion such as ASSERT_TRUE can only stand in a function
    // without a return value.
    void Start(int players, int needBot = 0, int cups = 0, uint64_t seed = 1) {
        ASSERT_TRUE(
            StartRound("DesertGame", {.players = players, .needBot = needBot, .cups = cups, .seed = seed}));
    }
    DesertGameController& Controller() { return RoundAs<DesertGameController>(); }
    // Resolves a seat to the figure in play: the person's figure while it is active, otherwise the
    // bot's. AiPlayer has no entry for seat 0, so its index is one lower; seat 2, for example,
    // reads AiPlayer[1].
    DesertPlayer& Chick(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<DesertPlayer>();
    }
    // Steps until the first dynamite is out and returns its carrier.
    DesertPlayer& WaitForDynamite() {
        // The limit of 3 s leaves room over the hand-out at about 1.7 s. This is an EXPECT because
        // the function returns a reference, which rules out a fatal assertion here.
        EXPECT_TRUE(Harness().StepUntil([&] { return !Controller().BombPlayerName.empty(); }, 3.0f));
        return *Carrier();
    }
    // Gives null when no figure bears the stored name any more. The controller keeps the victim's
    // name after an explosion, so a filled BombPlayerName alone does not prove that somebody is
    // carrying.
    DesertPlayer* Carrier() {
        engine::GameObject* figure = engine::GameObject::Find(Controller().BombPlayerName);
        return figure != nullptr ? figure->GetComponent<DesertPlayer>() : nullptr;
    }
    // Puts `mover` against `standing`, so that the next physics step makes them touch.
    void Touch(DesertPlayer& mover, DesertPlayer& standing) {
        // An offset of 0.6 is closer than the 0.65 at which the bump test already expects a push,
        // so the two bodies meet. The position goes through the rigidbody, and `standing` is not
        // moved.
        mover.rb->SetPosition(glm::vec2(standing.GetTransform().Position()) + glm::vec2(0.6f, 0.0f));
        Harness().Step(2);
    }
    // Parks every chick far apart, so that nobody bumps unless a test makes them.
    void Spread() {
        // Indexed by seat. Neighbouring spots are 13 units apart in x or 6.8 in y, far beyond the
        // 0.6 of Touch. All four seats are moved, so a round needs four figures for this.
        const glm::vec2 spots[] = {{-6.5f, -3.4f}, {6.5f, -3.4f}, {-6.5f, 3.4f}, {6.5f, 3.4f}};
        for (int seat = 0; seat < 4; ++seat) {
            Chick(seat).rb->SetPosition(spots[seat]);
        }
        Harness().Step(1);
    }
};

TEST_F(DesertTest, TheFuseRunsTenAndAHalfSecondsFromTheHandOutWhateverThePasses) {
    Start(4);
    EXPECT_TRUE(Controller().BombPlayerName.empty()) << "no dynamite before 1.7 s";
    DesertPlayer& first = WaitForDynamite();
    const double handedOut = engine::Time::TimeSinceStartPrecise();
    EXPECT_NEAR(handedOut, 1.7, 0.05);
    EXPECT_NEAR(Controller().BombTimer, 10.5f, 0.05f);
    EXPECT_FLOAT_EQ(Controller().Source->Pitch(), 1.0f);
    EXPECT_TRUE(first.BombPrefab->ActiveSelf());

    // Two passes on the way do not restart it.
    Harness().StepSeconds(1.1f);
    // Any figure but the carrier will do: seat 1 if Red, who sits at seat 0, is holding it,
    // otherwise Red. The 1.1 s before this take the carrier past the second in which it cannot
    // pass.
    DesertPlayer& second = Chick(first.GetGameObject().Name() == "PlayerRed" ? 1 : 0);
    Touch(second, first);
    ASSERT_EQ(Controller().BombPlayerName, second.GetGameObject().Name());
    // The wait of 1.1 s and the steps inside Touch leave about 9.35 s on the fuse. A pass that
    // restarted it would read close to 10.5 instead.
    EXPECT_NEAR(Controller().BombTimer, 10.5f - 1.15f, 0.1f);
    EXPECT_GT(Controller().Source->Pitch(), 1.1f) << "every tick is a little higher";

    // Copied now, because `second` refers to a figure that the explosion removes.
    const std::string victim = second.GetGameObject().Name();
    ASSERT_TRUE(Harness().StepUntil([&] { return Controller().BombActivate; }, 11.0f));
    // Measured on the engine clock from the first hand-out, so the pass in between is included in
    // the 10.5 s.
    EXPECT_NEAR(engine::Time::TimeSinceStartPrecise() - handedOut, 10.5, 0.05);
    Harness().Step(1);
    EXPECT_EQ(engine::GameObject::Find(victim), nullptr) << "the carrier explodes";
    ASSERT_EQ(Controller().Names.size(), 1u);
    EXPECT_EQ(Controller().Names[0], victim);
    EXPECT_NE(engine::GameObject::Find("Explosion"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Scorch"), nullptr);

    // One second later a fresh dynamite with a fresh fuse and the pitch back at 1.
    Harness().StepSeconds(0.9f);
    // BombActivate marks the pause between two dynamites. It must still be set here and clear
    // within a further 0.2 s, which brackets the second from both sides.
    EXPECT_TRUE(Controller().BombActivate);
    ASSERT_TRUE(Harness().StepUntil([&] { return !Controller().BombActivate; }, 0.2f));
    EXPECT_NEAR(Controller().BombTimer, 10.5f, 0.05f);
    EXPECT_FLOAT_EQ(Controller().Source->Pitch(), 1.0f);
    ASSERT_NE(Carrier(), nullptr);
    EXPECT_NE(Controller().BombPlayerName, victim);
}

TEST_F(DesertTest, ABumpPassesTheDynamiteWhichCannotComeBackWithinASecond) {
    Start(4);
    DesertPlayer& giver = WaitForDynamite();
    Spread();
    DesertPlayer& taker = Chick(giver.GetGameObject().Name() == "PlayerRed" ? 1 : 0);
    Touch(taker, giver);
    EXPECT_EQ(Controller().BombPlayerName, giver.GetGameObject().Name()) << "a new carrier waits a second";

    Harness().StepSeconds(1.0f);
    // IsHaveBomb turns true only once the carrier may pass the dynamite on, which is later than
    // the moment BombPlayerName names it.
    ASSERT_TRUE(giver.IsHaveBomb);
    // Separating the pair first makes the next Touch a new contact rather than the rest of an old
    // one.
    Spread();
    Touch(taker, giver);
    ASSERT_EQ(Controller().BombPlayerName, taker.GetGameObject().Name());
    EXPECT_FALSE(giver.IsHaveBomb);
    EXPECT_FALSE(giver.BombPrefab->ActiveSelf());
    EXPECT_TRUE(taker.BombPrefab->ActiveSelf());

    // Still touching, and bumped again within the second: it stays with the taker.
    Touch(giver, taker);
    Harness().StepSeconds(0.8f);
    Touch(giver, taker);
    EXPECT_EQ(Controller().BombPlayerName, taker.GetGameObject().Name());
    // With the 0.8 s above, at least 1.1 s have gone by since the taker caught it, so its waiting
    // second is over.
    Harness().StepSeconds(0.3f);
    EXPECT_TRUE(taker.IsHaveBomb);
    Spread();
    Touch(giver, taker);
    EXPECT_EQ(Controller().BombPlayerName, giver.GetGameObject().Name()) << "after a second it goes on";
}

TEST_F(DesertTest, AChickThatJustCaughtTheDynamiteStillExplodesWithIt) {
    Start(4);
    DesertPlayer& giver = WaitForDynamite();
    Harness().StepSeconds(1.05f);
    Spread();
    DesertPlayer& taker = Chick(giver.GetGameObject().Name() == "PlayerRed" ? 1 : 0);
    const std::string takerName = taker.GetGameObject().Name();
    // Cuts the fuse to 0.3 s, so that it ends well inside the second in which the taker cannot
    // pass. The 1.05 s before were needed to let the giver pass at all.
    Controller().BombTimer = 0.3f;
    Touch(taker, giver);
    ASSERT_EQ(Controller().BombPlayerName, takerName);
    Harness().StepSeconds(0.4f);
    EXPECT_EQ(Controller().Names, std::vector<std::string>{takerName}) << "within its first second";
}

TEST_F(DesertTest, ABumpPushesBothApartAndAnObstacleStunsForTwoSeconds) {
    Start(4);
    Spread();
    DesertPlayer& red = Chick(0);
    DesertPlayer& blue = Chick(1);
    blue.rb->SetPosition({0.0f, 0.0f});
    // Red stands 0.65 to the left of Blue, so a push apart shows as negative x speed for Red and
    // positive for Blue.
    red.rb->SetPosition({-0.65f, 0.0f});
    Harness().Step(2);
    EXPECT_LT(red.rb->Velocity().x, -1.0f);
    EXPECT_GT(blue.rb->Velocity().x, 1.0f);

    // Walk Red into the cactus at (-3, 0.4).
    Spread();
    red.rb->SetPosition({-4.2f, 0.4f});
    Harness().Step(1);
    Harness().HoldStick(0, {1.0f, 0.0f});
    // Red starts 1.2 units left of the cactus and walks right. IsSMove going false is the sign
    // that the stun has begun.
    ASSERT_TRUE(Harness().StepUntil([&] { return !red.IsSMove; }, 2.0f));
    EXPECT_TRUE(red.DizzyPrefab->ActiveSelf());
    Harness().ReleaseStick(0);
    const glm::vec3 stunnedAt = red.GetTransform().Position();
    // Steering away from the cactus leaves the way free, so only the stun can hold Red back. The
    // tolerance of 0.6 allows for some sliding.
    Harness().HoldStick(0, {-1.0f, 0.0f});
    Harness().StepSeconds(1.9f);
    EXPECT_NEAR(red.GetTransform().Position().x, stunnedAt.x, 0.6f) << "a stunned chick cannot walk";
    // 1.9 s and 0.2 s bracket the two seconds: still stunned after the first wait, free again at
    // 2.1 s.
    Harness().StepSeconds(0.2f);
    EXPECT_TRUE(red.IsSMove);
    EXPECT_FALSE(red.DizzyPrefab->ActiveSelf());
}

TEST_F(DesertTest, PeopleWalkingIntoTheFenceStayOnTheGround) {
    Start(4);
    const glm::vec2 outward[] = {{-1.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (int seat = 0; seat < 4; ++seat) {
        Harness().HoldStick(seat, outward[seat]);
    }
    // Five seconds of steady pushing would also reveal a figure that creeps through the fence
    // slowly.
    Harness().StepSeconds(5.0f);
    for (int seat = 0; seat < 4; ++seat) {
        const glm::vec3 at = Chick(seat).GetTransform().Position();
        EXPECT_LT(std::abs(at.x), 7.7f) << "seat " << seat;
        EXPECT_LT(std::abs(at.y), 4.1f) << "seat " << seat;
    }
}

TEST_F(DesertTest, ACarryingBotChasesTheNearestPlayerAndTheOthersRoam) {
    Start(1, 0, 0, 4);
    // A Ref instead of a plain pointer, since a carrier can explode while the search goes on and
    // IsValid then tells.
    engine::Ref<DesertPlayer> bot;
    // Wait for a bot with a fresh dynamite.
    ASSERT_TRUE(Harness().StepUntil(
        [&] {
            bot = Carrier();
            // A timer above 9 accepts only a dynamite less than 1.5 s old (10.5 - 9), which leaves
            // enough fuse for the chase.
            return bot.IsValid() && bot->IsAIPlayer && Controller().BombTimer > 9.0f;
        },
        40.0f));
    // Ends when the bot becomes able to pass, or earlier if the dynamite has already gone to
    // somebody else; in that case there is no chase to watch and the test is skipped.
    ASSERT_TRUE(Harness().StepUntil([&] { return bot->IsHaveBomb || Carrier() != bot.Get(); }, 1.1f));
    if (Carrier() != bot.Get()) {
        GTEST_SKIP() << "the dynamite moved on at once";
    }
    Spread();
    // Nothing in the way: the bot at the top left, the nearest player below it.
    bot->rb->SetPosition({-6.5f, 3.4f});
    DesertPlayer& red = Chick(0);
    if (&red != bot.Get()) {
        red.rb->SetPosition({-6.5f, -1.0f});
    }
    // These steps let the bot pick its target from the new positions before the distance to
    // targetPosition is taken.
    Harness().Step(6);
    const float before = glm::distance(bot->GetTransform().Position(), bot->targetPosition);
    Harness().StepSeconds(0.3f);
    EXPECT_LT(glm::distance(bot->GetTransform().Position(), bot->targetPosition), before - 0.5f);
    EXPECT_FALSE(bot->SteeringBasics->IsSMove) << "the chase moves the body itself";
    // Seat 0 is the person, so the search for roaming bots starts at 1 and passes over the carrier
    // and whoever is out.
    for (int seat = 1; seat < 4; ++seat) {
        if (&Chick(seat) != bot.Get() && !Chick(seat).IsOut()) {
            EXPECT_TRUE(Chick(seat).SteeringBasics->IsSMove) << "seat " << seat << " roams";
        }
    }
}

// One achievement scenario. {1, 2, false} lets a bot do the passing, and {2, 0, false} a person
// who is not the only one, so neither may unlock it.
struct PassCase {
    int players;
    int passerSeat;
    bool counts;
};

class DesertAchievementTest : public DesertTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(DesertAchievementTest, TenPassesByTheLonePersonUnlockAchievement37) {
    const PassCase& c = GetParam();
    // needBot is 1 so that the round with two people also has figures in its other seats, which
    // Spread moves.
    Start(c.players, 1);
    WaitForDynamite();
    DesertPlayer& passer = Chick(c.passerSeat);
    DesertPlayer& other = Chick(c.passerSeat == 0 ? 1 : 0);
    for (int pass = 0; pass < 10; ++pass) {
        Controller().BombTimer = 10.0f;  // keep the fuse burning through the passes
        // Gives the dynamite straight back to the passer instead of playing a return bump, so each
        // turn of the loop holds one pass in the wanted direction.
        passer.DynamiteOn();
        Harness().StepSeconds(1.05f);
        other.IsHaveBomb = false;  // the last pass's receiver has just become able to pass it on
        Spread();
        Touch(other, passer);
        ASSERT_EQ(Controller().BombPlayerName, other.GetGameObject().Name()) << "pass " << pass;
        // Read after every pass, so an early unlock fails too: the value stays 0 for passes 0 to 8
        // and becomes 1 at index 9, the tenth, if the case counts.
        EXPECT_EQ(Harness().Store().GetInt("Achive37"), pass == 9 && c.counts ? 1 : 0) << "pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(People, DesertAchievementTest,
                         ::testing::Values(PassCase{1, 0, true}, PassCase{1, 2, false},
                                           PassCase{2, 0, false}));

TEST_F(DesertTest, TheLastExplosionEndsTheRoundWithoutANewDynamite) {
    // Two people and no bots, so the first explosion already leaves a single chick.
    Start(2, 0, 1);
    DesertPlayer& loser = WaitForDynamite();
    const std::string loserName = loser.GetGameObject().Name();
    const int winnerSeat = loserName == "PlayerRed" ? 1 : 0;
    ASSERT_TRUE(PlayToOutcome(11.0f));
    // Longer than the one-second pause after which a running round brings the next dynamite, so
    // one handed to the winner would show by now.
    Harness().StepSeconds(1.5f);
    DesertPlayer& winner = Chick(winnerSeat);
    EXPECT_FALSE(winner.BombPrefab->ActiveSelf()) << "no dynamite for the winner";
    EXPECT_FALSE(winner.IsSMove);
    // The name is still the loser's because no later hand-out has replaced it.
    EXPECT_EQ(Controller().BombPlayerName, loserName);
    const auto counts = NewCounts();
    EXPECT_EQ(counts[static_cast<size_t>(winnerSeat)], 3);
    EXPECT_EQ(counts[static_cast<size_t>(1 - winnerSeat)], 0);
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf());
}

TEST_F(DesertTest, WithTheLonePersonOutTheEndingCanvasFinishesTheRound) {
    Start(1, 0, 1, 2);
    DesertPlayer& red = Chick(0);
    // The second call must find the figure already out and add no second entry to Names.
    red.DestroyPlayer();
    red.DestroyPlayer();
    Harness().Step(1);
    EXPECT_EQ(Controller().Names, std::vector<std::string>{"PlayerRed"}) << "out once";
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 3u);
    // 2.9 s and then 0.2 s bracket the three seconds between the person going out and the canvas.
    Harness().StepSeconds(2.9f);
    EXPECT_FALSE(Controller().EndGameCanvas->ActiveSelf());
    Harness().StepSeconds(0.2f);
    ASSERT_TRUE(Controller().EndGameCanvas->ActiveSelf());
    // Pressing the button settles the round at once, although three bots are still in play.
    ASSERT_TRUE(Harness().Press("EndGameRound"));
    Harness().Step(1);
    ASSERT_FALSE(shell::RunReport::Outcome().is_null());
    const auto counts = NewCounts();
    EXPECT_EQ(counts[0], 0) << "the person went out first";
    // The test does not fix which bot wins, so it counts the seats with 3 points instead of naming
    // one.
    int threes = 0;
    for (int seat = 1; seat < 4; ++seat) {
        threes += counts[static_cast<size_t>(seat)] == 3 ? 1 : 0;
    }
    EXPECT_EQ(threes, 1);
}

}  // namespace
}  // namespace minigames
