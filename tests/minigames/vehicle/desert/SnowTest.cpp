/*
 * Plays SnowGame rounds, which use the controller and chick types of the desert round but put
 * figures out with rolling stones instead of dynamite. Tests that need an exact hit silence the
 * field with QuietField, place chicks with Park and launch their own stone with Roll, so that the
 * geometry decides the outcome. Others cover the spawner that a seat receives once it is out, the
 * steering of those stones, bots that dodge, and a round played to its end.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/vehicle/desert/DesertGameController.h"
#include "minigames/vehicle/desert/DesertPlayer.h"
#include "minigames/vehicle/desert/SnowFigures.h"
#include "minigames/vehicle/desert/StoneScript.h"
#include "minigames/vehicle/desert/Stoneplayer.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class SnowTest : public testsupport::RoundFixture {
protected:
    // There is no cups argument here, so the third value is the seed: Start(1, 0, 6) plays one
    // person with seed 6.
    void Start(int players, int needBot = 0, uint64_t seed = 1) {
        ASSERT_TRUE(StartRound("SnowGame", {.players = players, .needBot = needBot, .seed = seed}));
    }
    DesertGameController& Controller() { return RoundAs<DesertGameController>(); }
    // Takes the bot's figure when the person's is inactive. AiPlayer begins with seat 1, hence the
    // index one lower.
    DesertPlayer& Chick(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<DesertPlayer>();
    }
    // Stops the field's own stones, so that a test rolls only its own.
    void QuietField() {
        // The spawner is stopped before the sweep, otherwise it could add a stone after the tags
        // were collected. The step at the end lets the destroyed stones leave before a test places
        // its own.
        Controller().SimpleStoneSpawner->SetActive(false);
        for (engine::GameObject* stone : engine::GameObject::FindGameObjectsWithTag("Stone")) {
            engine::Destroy(stone);
        }
        Harness().Step(1);
    }
    // A field stone launched to the left from `at`.
    engine::GameObject* Roll(glm::vec2 at) {
        engine::GameObject* stone = MakeFieldStone();
        stone->GetTransform().SetPosition({at, 0.0f});
        // Half a turn about z points the stone's own x axis to the left, which is the way it
        // rolls. Position and angle are both set before the next step, so it starts from here.
        stone->GetTransform().SetEulerAngles({0.0f, 0.0f, 180.0f});
        return stone;
    }
    void Park(DesertPlayer& chick, glm::vec2 at) {
        chick.rb->SetPosition(at);
        // Switched off so that the chick stays on the spot a stone is aimed at or kept away from.
        chick.IsSMove = false;
    }
};

TEST_F(SnowTest, StonesRollFromTheStartSignalAndNoDynamiteIsHandedOut) {
    // Loads the round without waiting for its start, because the moment of the start signal is
    // what is being timed.
    LoadRound("SnowGame", {.players = 4});
    Harness().StepSeconds(0.45f);
    EXPECT_FALSE(Controller().SimpleStoneSpawner->ActiveSelf());
    // 0.45 s and 0.1 s bracket the half second after which the spawner is switched on.
    Harness().StepSeconds(0.1f);
    EXPECT_TRUE(Controller().SimpleStoneSpawner->ActiveSelf());
    ASSERT_TRUE(Harness().StepUntil(
        [] { return !engine::GameObject::FindGameObjectsWithTag("Stone").empty(); }, 0.5f));
    engine::GameObject* stone = engine::GameObject::FindGameObjectsWithTag("Stone").front();
    Harness().StepSeconds(0.2f);
    EXPECT_LT(stone->GetComponent<engine::Rigidbody2D>()->Velocity().x, -3.0f)
        << "it rolls toward the far side";
    const float size = stone->GetTransform().LocalScale().x;
    EXPECT_GE(size, 0.4f);
    EXPECT_LE(size, 1.2f);
    // At least 3.75 s have run after this, well past the 1.7 s at which the desert round hands out
    // its first dynamite.
    Harness().StepSeconds(3.0f);
    EXPECT_TRUE(Controller().BombPlayerName.empty());
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(Chick(seat).IsHaveBomb);
    }
}

TEST_F(SnowTest, AStonePutsOutEveryFigureOnItsWayAndRollsOn) {
    Start(4);
    QuietField();
    // Red and Blue stand on the stone's line at y = 0, the other two 3 units off it. Coming from x
    // = 2, the stone meets Blue at -4 before Red at -6, which gives the order expected in Names.
    Park(Chick(0), {-6.0f, 0.0f});
    Park(Chick(1), {-4.0f, 0.0f});
    Park(Chick(2), {-4.0f, 3.0f});
    Park(Chick(3), {4.0f, -3.0f});
    // Held as an ObjectRef so that IsValid can tell afterwards whether a hit destroyed the stone.
    const engine::ObjectRef stone = Roll({2.0f, 0.0f});
    ASSERT_TRUE(Harness().StepUntil([&] { return Controller().Names.size() >= 2; }, 3.0f));
    EXPECT_EQ(Controller().Names, (std::vector<std::string>{"PlayerBlue", "PlayerRed"}));
    EXPECT_TRUE(stone.IsValid() && stone->ActiveInHierarchy()) << "it rolls on";
    Harness().Step(2);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 2u);
    EXPECT_TRUE(Controller().IsStart);
}

TEST_F(SnowTest, AFigureStruckByTwoStonesInOneStepIsOutOnce) {
    Start(4);
    QuietField();
    DesertPlayer& green = Chick(2);
    // The contact is built by hand and passed to both stones' handlers with no step between them,
    // so the second hit comes before the figure has been removed.
    engine::Collision2D touch;
    touch.gameObject = &green.GetGameObject();
    touch.collider = green.GetComponent<engine::Collider2D>();
    Roll({3.0f, -3.0f})->GetComponent<StoneScript>()->OnCollisionEnter2D(touch);
    Roll({3.0f, 3.0f})->GetComponent<StoneScript>()->OnCollisionEnter2D(touch);
    Harness().Step(1);
    EXPECT_EQ(Controller().Names, std::vector<std::string>{"PlayerGreen"});
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 3u);
    int puffs = 0;
    // Find yields one object at most, so the puffs are counted by walking through the untagged
    // objects.
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
        puffs += object->Name() == "SnowPuff" ? 1 : 0;
    }
    EXPECT_LE(puffs, 1);
}

// One hand-over: who plays, which seat goes out, and which kind of spawner must come on for that
// seat. The spawners of the other seats must stay off.
struct HandOver {
    int players;
    int needBot;
    int seatOut;
    const char* spawner;  // "StoneSpawner" or "AIStoneSpawner"; none: nothing starts
};

class SnowHandOverTest : public SnowTest, public ::testing::WithParamInterface<HandOver> {};

TEST_P(SnowHandOverTest, TheSeatThatIsOutGetsItsOwnSpawner) {
    const HandOver& c = GetParam();
    Start(c.players, c.needBot);
    // The controller is told directly by figure name, so no stone or collision is involved in the
    // hand-over.
    Controller().PlayerOut(std::string(shell::kSeatFigureNames[static_cast<size_t>(c.seatOut)]));
    for (int seat = 0; seat < 4; ++seat) {
        // The null check has to come first, since building a std::string from a null pointer is
        // undefined.
        const bool person =
            c.spawner != nullptr && std::string(c.spawner) == "StoneSpawner" && seat == c.seatOut;
        EXPECT_EQ(Controller().StoneSpawner[static_cast<size_t>(seat)]->ActiveSelf(), person)
            << "seat " << seat;
        // Seat 0 has no bot spawner. For the others the index is one lower, so seat 3 reads
        // AIStoneSpawner[2].
        if (seat > 0) {
            const bool bot =
                c.spawner != nullptr && std::string(c.spawner) == "AIStoneSpawner" && seat == c.seatOut;
            EXPECT_EQ(Controller().AIStoneSpawner[static_cast<size_t>(seat - 1)]->ActiveSelf(), bot)
                << "bot seat " << seat;
        }
    }
}

// A person's seat gets StoneSpawner, a bot's gets AIStoneSpawner. {2, 1, 2} and {2, 0, 2} differ
// only in needBot: without bots nobody plays seat 2, so nothing may start. With one person the
// bots are there even at needBot 0.
INSTANTIATE_TEST_SUITE_P(
    Seats, SnowHandOverTest,
    ::testing::Values(HandOver{1, 0, 0, "StoneSpawner"}, HandOver{1, 0, 1, "AIStoneSpawner"},
                      HandOver{1, 0, 3, "AIStoneSpawner"}, HandOver{2, 1, 1, "StoneSpawner"},
                      HandOver{2, 1, 2, "AIStoneSpawner"}, HandOver{2, 0, 2, nullptr},
                      HandOver{3, 1, 2, "StoneSpawner"}, HandOver{3, 1, 3, "AIStoneSpawner"},
                      HandOver{3, 0, 3, nullptr}, HandOver{4, 0, 3, "StoneSpawner"}));

TEST_F(SnowTest, APersonSteersTheirStonesUpAndDownAndABotsStonesGoStraight) {
    Start(2, 1);
    QuietField();
    engine::GameObject* steered = MakeSeatStone(1, false);
    engine::GameObject* straight = MakeSeatStone(2, true);
    steered->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    steered->GetTransform().SetEulerAngles({0.0f, 0.0f, 180.0f});
    // Two units below the steered stone, so the two do not meet.
    straight->GetTransform().SetPosition({5.0f, -2.0f, 0.0f});
    straight->GetTransform().SetEulerAngles({0.0f, 0.0f, 180.0f});
    Harness().HoldStick(1, {1.0f, 0.0f});  // sideways does not steer
    Harness().StepSeconds(0.2f);
    EXPECT_NEAR(steered->GetTransform().Position().y, 0.0f, 0.05f);
    Harness().HoldStick(1, {0.0f, 1.0f});
    // Seat 2's stick is held as well, to show that a bot's stone ignores it.
    Harness().HoldStick(2, {0.0f, 1.0f});
    Harness().StepSeconds(0.3f);
    // 0.3 s at 5 units a second makes 1.5.
    EXPECT_NEAR(steered->GetTransform().Position().y, 1.5f, 0.2f) << "5 units a second up";
    EXPECT_LT(steered->GetTransform().Position().x, 5.0f) << "the push carries it left";
    EXPECT_NEAR(straight->GetTransform().Position().y, -2.0f, 0.05f);
    EXPECT_LT(straight->GetTransform().Position().x, 5.0f);
}

TEST_F(SnowTest, TheLonePersonOutFirstGetsNoEndingCanvasAndTheRoundPlaysToTheLastBot) {
    Start(1, 0, 6);
    EXPECT_FALSE(Controller().EndGameCanvas.IsValid()) << "the snow round has none";
    EXPECT_FALSE(Controller().NeedEnding);
    Chick(0).DestroyPlayer();
    // Longer than the three seconds after which the desert round shows its canvas in the same
    // situation.
    Harness().StepSeconds(4.0f);
    EXPECT_TRUE(Controller().StoneSpawner[0]->ActiveSelf());
    EXPECT_TRUE(Controller().IsStart) << "still running with three bots";
    ASSERT_TRUE(PlayToOutcome(150.0f));
    // The last figure left is not listed, so the names are the person and two of the three bots.
    EXPECT_EQ(Controller().Names.size(), 3u);
}

TEST_F(SnowTest, BotsStepOffAStonesLine) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Start(1, 0, seed);
        QuietField();
        engine::Ref<DesertPlayer> bot = &Chick(1);
        // Only 0.2 off the stone's line at y = 0, so the bot must move to reach the gap of more
        // than 0.6 demanded below.
        bot->rb->SetPosition({0.0f, 0.2f});
        Harness().Step(2);
        const engine::ObjectRef stone = Roll({5.5f, 0.0f});
        ASSERT_TRUE(Harness().StepUntil(
            [&] {
                // Stops when the bot is gone or out, or when the stone has passed to its left.
                // IsValid comes first because the other conditions use the bot.
                return !bot.IsValid() || bot->IsOut() ||
                       stone->GetTransform().Position().x < bot->GetTransform().Position().x;
            },
            3.0f));
        ASSERT_TRUE(bot.IsValid() && !bot->IsOut()) << "seed " << seed;
        EXPECT_GT(std::abs(bot->GetTransform().Position().y - stone->GetTransform().Position().y), 0.6f)
            << "seed " << seed;
    }
}

}  // namespace
}  // namespace minigames
