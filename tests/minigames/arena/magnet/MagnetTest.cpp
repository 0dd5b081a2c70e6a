/*
 * Runs whole rounds of the magnet minigame on the shared round fixture and checks how items are
 * supplied, carried, scored and cleared. Tests start a round, reach the controller and the seats'
 * figures through helpers, then either step the simulated game or call an item's trigger handler
 * directly. Items come from the shared pools, so the helpers tell live ones from idle ones by
 * their active state and their Goal flag. The controller's BallsCount links the parts: deliveries
 * lower it, and the wave clock waits until it is low enough.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "minigames/arena/magnet/MagnetBall.h"
#include "minigames/arena/magnet/MagnetGameController.h"
#include "minigames/arena/magnet/MagnetGoal.h"
#include "minigames/arena/magnet/MagnetPlayer.h"
#include "minigames/arena/magnet/MagneteSence.h"
#include "shell/camera/CameraShake.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/round/RunReport.h"
#include "shell/seats/CandyTextColor.h"
#include "shell/seats/Seats.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class MagnetTest : public testsupport::RoundFixture {
protected:
    // The assertion sits in a helper, so a failed start returns from here but does not stop the
    // calling test.
    void Start(int players, int needBot = 0, uint64_t seed = 1) {
        ASSERT_TRUE(StartRound("MagnetGame", {.players = players, .needBot = needBot, .seed = seed}));
    }
    MagnetGameController& Controller() { return RoundAs<MagnetGameController>(); }
    // A seat has a person's figure and, from seat 1 up, a bot's figure, of which one is active.
    // AiPlayer has no entry for seat 0, hence the shift by one: seat 2 with an inactive person's
    // figure gives AiPlayer[1]. Seat 0 gives the person's figure whether it is active or not.
    MagnetPlayer& Figure(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if (!figure->ActiveSelf() && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<MagnetPlayer>();
    }
    MagnetGoal& Goal(int seat) {
        return *harness_->Find("Goal" + std::string(shell::kSeatColours[seat]))->GetComponent<MagnetGoal>();
    }
    MagneteSence& Magnet(int seat) { return *Figure(seat).MyColliders[0]->GetComponent<MagneteSence>(); }
    // The items in play (on the field, not sinking into a goal).
    static std::vector<MagnetBall*> FieldItems() {
        std::vector<MagnetBall*> items;
        for (const char* kind : {"MagnetBall1", "MagnetBall2", "MagnetBomb"}) {
            for (const engine::ObjectRef& item : shell::ObjectPoller::Instance->poolDictionary.at(kind)) {
                auto* ball = item->GetComponent<MagnetBall>();
                // Being active is not enough here: a delivered item stays active for a moment
                // before it returns to its pool, and its Goal flag keeps it out of the list
                // meanwhile.
                if (item->ActiveInHierarchy() && !ball->Goal) {
                    items.push_back(ball);
                }
            }
        }
        return items;
    }
    // Counts the objects of one pool that are in use. A tag without a pool throws from at()
    // instead of counting as 0.
    static int ActiveCount(const char* tag) {
        const auto& pool = shell::ObjectPoller::Instance->poolDictionary.at(tag);
        return static_cast<int>(std::count_if(
            pool.begin(), pool.end(), [](const engine::ObjectRef& o) { return o->ActiveInHierarchy(); }));
    }
    static MagnetBall* FieldItem(bool gold, bool bomb) {
        for (MagnetBall* item : FieldItems()) {
            if (item->IsGold == gold && item->IsBomb == bomb) {
                return item;
            }
        }
        return nullptr;
    }
    // An item of the kind, taken from its pool and put on the field at `at`.
    MagnetBall& Spawn(const char* kind, glm::vec3 at) {
        engine::GameObject* item =
            shell::ObjectPoller::Instance->SpawnFromPool(kind, at, glm::quat(1, 0, 0, 0));
        // Taking an item from the pool here bypasses the controller's own spawning, so its count
        // is raised by hand. Delivery lowers it by one, and without this line the count would drop
        // below the number of items really on the field.
        ++Controller().BallsCount;
        return *item->GetComponent<MagnetBall>();
    }
    // Calls the item's handler with the goal's collider, so the outcome is there on return, with
    // no physics step, and the item's position plays no part.
    void Deliver(MagnetBall& item, int seat) {
        item.OnTriggerEnter2D(*Goal(seat).GetComponent<engine::Collider2D>());
    }
    std::string GoalText(int seat) { return Goal(seat).CandyTextColor->MyText->GetText(); }
};

TEST_F(MagnetTest, TheOpeningPlacesEighteenItemsOnPointsOneToEighteenEachWithAFlash) {
    Start(4);
    MagnetGameController& controller = Controller();
    const std::vector<MagnetBall*> items = FieldItems();
    ASSERT_EQ(items.size(), 18u);
    EXPECT_EQ(controller.BallsCount, 18);
    EXPECT_EQ(controller.SpawnPosition, 18);
    EXPECT_TRUE(controller.Spawner);
    EXPECT_EQ(ActiveCount("MagnetLight"), 18);
    // Index 0 is left out, so an item placed on that point finds no match and fails the test.
    std::vector<glm::vec3> unused(controller.SpawnPos.begin() + 1, controller.SpawnPos.end());
    for (MagnetBall* item : items) {
        const glm::vec3 at = item->GetTransform().Position();
        auto found = std::find_if(unused.begin(), unused.end(),
                                  [&](const glm::vec3& point) { return glm::length(point - at) < 1e-3f; });
        // This has to stop the test before the erase below, because erasing end() is undefined.
        ASSERT_NE(found, unused.end()) << "an item off the opening points at " << at.x << ", " << at.y;
        // A matched point is used up, so two items on the same point fail even though both
        // positions are valid.
        unused.erase(found);
        EXPECT_EQ(item->GetGameObject().Layer(), kLooseItemLayer);
        EXPECT_EQ(item->Name(), "Ball");
    }
}

TEST_F(MagnetTest, TooFewSpawnPointsAreAnErrorWhenTheSceneIsBuilt) {
    Start(4);
    // The opening reaches index 18, which needs 19 entries. With 18 the last index is 17 and the
    // check must throw; 19 is the smallest size that passes.
    Controller().SpawnPos.resize(18);
    EXPECT_THROW(Controller().CheckSceneData(), std::logic_error);
    Controller().SpawnPos.resize(19);
    EXPECT_NO_THROW(Controller().CheckSceneData());
}

// Each kind scores for the goal's seat, even below zero; a gold ball flagged as a bomb is a bomb.
TEST_F(MagnetTest, DeliveriesScoreForTheGoalsSeat) {
    struct Case {
        const char* kind;
        bool alsoBomb;
        int points;
        const char* text;
        bool shakes;
    };
    const Case cases[] = {{"MagnetBall1", false, 35, "+35", false},
                          {"MagnetBall2", false, 50, "+50", false},
                          {"MagnetBomb", false, -100, "-100", true},
                          {"MagnetBall2", true, -100, "-100", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.alsoBomb ? " flagged as a bomb" : ""));
        // A fresh round per case starts the scores at 0 again. In one shared round the second case
        // would read 35 + 50 = 85 instead of 50.
        Start(4);
        MagnetBall& item = Spawn(c.kind, {0, 0, 0});
        // The flag is combined with the item's own, so a case with alsoBomb false does not turn a
        // real MagnetBomb into a harmless ball.
        item.IsBomb = item.IsBomb || c.alsoBomb;
        // Read after Spawn has raised the count, so the drop by one checked below comes from the
        // delivery alone.
        const int before = Controller().BallsCount;
        Deliver(item, 2);  // Green's goal, whoever brought it
        EXPECT_EQ(Controller().Score(2), c.points);
        EXPECT_EQ(Controller().Score(0), 0);
        EXPECT_EQ(Controller().BallsCount, before - 1);
        EXPECT_EQ(GoalText(2), c.text);
        EXPECT_TRUE(Goal(2).Prefab->ActiveSelf()) << "the popup shows";
        const float shake = harness_->Find("Main Camera")->GetComponent<shell::CameraShake>()->shakeDuration;
        EXPECT_EQ(shake > 0.2f, c.shakes);
        EXPECT_EQ(ActiveCount("Explosion") == 1, c.shakes);
        EXPECT_TRUE(item.Goal);
        EXPECT_EQ(item.GetGameObject().Layer(), kHeldItemLayer);
        harness_->StepSeconds(0.6f);
        EXPECT_FALSE(item.GetGameObject().ActiveSelf()) << "it goes back to its pool";
        // The item is inactive by now, yet the handler can still be called on it; its score must
        // stay as it was.
        Deliver(item, 2);
        EXPECT_EQ(Controller().Score(2), c.points) << "a delivered item never counts twice";
    }
}

// Seats 2 and 3 are empty and keep a score of 0, which is higher than both real scores. Blue gets
// -100 + 35 = -65 and beats Red's -100, so the winner is right only if empty seats are left out of
// the ranking.
TEST_F(MagnetTest, NegativeScoresRankAmongTheSeatsInPlayAndNothingCountsAfterTheEnd) {
    Start(2);
    Deliver(Spawn("MagnetBomb", {0, 0, 0}), 0);
    Deliver(Spawn("MagnetBomb", {0, 0, 0}), 1);
    Deliver(Spawn("MagnetBall1", {0, 0, 0}), 1);
    EXPECT_EQ(Controller().Score(0), -100);
    EXPECT_EQ(Controller().Score(1), -65);
    // With no time left, the next step ends the round and writes the outcome.
    Controller().time = 0.0f;
    harness_->Step(1);
    ASSERT_FALSE(shell::RunReport::Outcome().is_null());
    EXPECT_EQ(shell::RunReport::Outcome()["winners"], nlohmann::ordered_json::array({"Blue"}))
        << "the empty seats' 0 does not outrank two negative scores";
    EXPECT_FALSE(Controller().Spawner);
    // Counted before the late item is spawned. The final comparison therefore also expects that a
    // delivery after the end takes its item off the field although it scores nothing.
    const size_t left = FieldItems().size();
    Deliver(Spawn("MagnetBall1", {0, 0, 0}), 1);
    EXPECT_EQ(Controller().Score(1), -65);
    // Eight seconds is longer than the longest wave wait of 7 s, so a clock that was still running
    // would show itself.
    harness_->StepSeconds(8.0f);
    EXPECT_EQ(FieldItems().size(), left) << "no waves after the end; the items stay";
}

TEST_F(MagnetTest, AWaveComesOnlyOnceNineOrFewerItemsAreLeft) {
    Start(4);
    MagnetGameController& controller = Controller();
    std::vector<MagnetBall*> items = FieldItems();
    // 18 opening items less 8 leave 10, one more than the number that lets the wave clock run.
    for (size_t i = 0; i < 8; ++i) {
        Deliver(*items[i], 0);
    }
    ASSERT_EQ(controller.BallsCount, 10);
    harness_->StepSeconds(8.0f);
    EXPECT_EQ(controller.SpawnTimer, 0.0f) << "the wave clock stands while ten are on the field";
    EXPECT_EQ(FieldItems().size(), 10u);
    // The ninth delivery brings the count to 9, and from here the clock may run.
    Deliver(*items[8], 0);
    const float wait = controller.NeedTimer;
    EXPECT_GE(wait, 3.0f);
    EXPECT_LE(wait, 7.0f);
    // The two waits bracket the due moment: nothing may arrive up to 0.1 s before it, and the wave
    // must be there 0.1 s after it. With a wait of 5 s the checks fall at 4.9 s and 5.1 s.
    harness_->StepSeconds(wait - 0.1f);
    EXPECT_EQ(FieldItems().size(), 9u);
    harness_->StepSeconds(0.2f);
    // The nine items left over are subtracted, so a field of 15 means a wave of 6.
    const int wave = static_cast<int>(FieldItems().size()) - 9;
    EXPECT_GE(wave, 5);
    EXPECT_LE(wave, 9);
    EXPECT_EQ(controller.SpawnCount, wave);
    EXPECT_EQ(controller.BallsCount, 9 + wave);
    EXPECT_EQ(controller.SpawnTimer, 0.0f);
}

TEST_F(MagnetTest, APersonsMagnetEngagesAfterHalfASecondOfWalkingAndDropsOnRelease) {
    Start(4);
    MagnetPlayer& red = Figure(0);
    harness_->Step(1);
    EXPECT_FALSE(red.MagnetOn()) << "off while the stick rests";
    harness_->HoldStick(0, {0.0f, 1.0f});  // one axis exactly 0 still walks
    harness_->StepSeconds(0.3f);
    EXPECT_FALSE(red.MagnetOn());
    // The item is put right on the magnet while that is still off, so a failed pick-up can be
    // blamed on the magnet's state and not on distance.
    MagnetBall& item = Spawn("MagnetBall2", red.MyColliders[0]->GetTransform().Position());
    harness_->Step(2);
    EXPECT_FALSE(item.IsParent) << "walking 0.3 s picks nothing up";
    // Walking has gone on without a break since the stick was held, so the two waits of 0.3 s
    // together pass the half second.
    harness_->StepSeconds(0.3f);
    ASSERT_TRUE(red.MagnetOn());
    // Red has walked on since the item was spawned, so it is moved back onto the magnet before the
    // pick-up is tested.
    item.GetTransform().SetPosition(red.MyColliders[0]->GetTransform().Position());
    harness_->Step(3);
    ASSERT_TRUE(item.IsParent);
    EXPECT_TRUE(red.IsHaveBall);
    EXPECT_EQ(item.Name(), "MagnetRed");
    EXPECT_EQ(item.GetGameObject().Layer(), kHeldItemLayer);
    EXPECT_EQ(Magnet(0).Pucks.size(), 1u);
    harness_->StepSeconds(0.5f);
    EXPECT_LT(glm::length(item.GetTransform().Position() - red.MyColliders[0]->GetTransform().Position()),
              0.2f)
        << "it follows the magnet";

    MagnetBall& second = Spawn("MagnetBall1", red.MyColliders[0]->GetTransform().Position());
    harness_->Step(3);
    EXPECT_FALSE(second.IsParent) << "one item per magnet";
    EXPECT_EQ(Magnet(0).Pucks.size(), 1u);

    // Letting go must undo the whole pick-up: parent flag, name, layer and the magnet's own list.
    // A leftover in any of them would leave the item half held.
    harness_->ReleaseStick(0);
    harness_->Step(3);
    EXPECT_FALSE(red.MagnetOn());
    EXPECT_FALSE(item.IsParent);
    EXPECT_FALSE(red.IsHaveBall);
    EXPECT_EQ(item.Name(), "Ball");
    EXPECT_EQ(item.GetGameObject().Layer(), kLooseItemLayer);
    EXPECT_TRUE(Magnet(0).Pucks.empty());
}

// A bot takes a ball to its own goal and a bomb to somebody else's.
TEST_F(MagnetTest, ABotCarriesBallsHomeAndBombsAway) {
    for (const char* kind : {"MagnetBall1", "MagnetBomb"}) {
        SCOPED_TRACE(kind);
        // One person plus bots, so seat 1 is a bot. The fixed seed makes its choices repeat from
        // run to run.
        Start(1, 1, 4);
        harness_->StepSeconds(3.0f);  // past every bot's first wait
        MagnetPlayer& blue = Figure(1);
        ASSERT_TRUE(blue.IsAIPlayer);
        MagnetBall& item = Spawn(kind, blue.MyColliders[0]->GetTransform().Position());
        // Goal is accepted as well as IsParent, so an item that has already gone into a goal does
        // not fail the pick-up check.
        ASSERT_TRUE(harness_->StepUntil([&] { return item.IsParent || item.Goal; }, 1.0f));
        ASSERT_TRUE(harness_->StepUntil([&] { return item.Goal; }, 15.0f)) << "it reaches a goal";
        const bool home = item.TragetTransform.Get() == &Goal(1).GetGameObject();
        // One comparison covers both kinds: a ball must end in goal 1, while for a bomb the same
        // test must be false. As Goal is already set, false means it went into another seat's
        // goal.
        EXPECT_EQ(home, std::string(kind) == "MagnetBall1");
    }
}

TEST_F(MagnetTest, DoorsOpenAndLightsShineForTheSeatsInPlay) {
    struct Case {
        int players;
        int needBot;
        std::array<bool, 4> open;
    };
    // One person with bots fills all four seats. Without bots the seats beyond the people stay
    // empty, so two people leave doors 2 and 3 shut.
    const Case cases[] = {{1, 1, {true, true, true, true}},
                          {2, 0, {true, true, false, false}},
                          {3, 0, {true, true, true, false}},
                          {4, 0, {true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " people, bots " << c.needBot);
        Start(c.players, c.needBot);
        for (int seat = 0; seat < 4; ++seat) {
            const engine::ObjectRef& door = Controller().CloseDoors[seat];
            // An active door object is a closed door, hence the negation; the lights below are
            // read directly.
            EXPECT_EQ(!door->ActiveSelf(), c.open[seat]) << "door " << seat;
            EXPECT_EQ(Controller().PlayerLights[seat]->ActiveSelf(), c.open[seat]) << "light " << seat;
        }
    }
}

}  // namespace
}  // namespace minigames
