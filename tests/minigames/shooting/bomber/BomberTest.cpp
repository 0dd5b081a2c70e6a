/*
 * Checks the bomber round: the order and timing of hazard groups, how a figure drops out, the
 * count of hazards on each tile, and how a bot escapes. Each test starts a round and reaches its
 * controller, floor and figures through the fixture. Groups come from SpawnGroup, called directly
 * so as not to wait for the round's own waves, while Blast stands in for an exploding cell.
 * Objects that may vanish are followed through an ObjectRef taken beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "minigames/shooting/bomber/BombGameController.h"
#include "minigames/shooting/bomber/BombPlayer.h"
#include "minigames/shooting/bomber/BomberFigures.h"
#include "minigames/shooting/bomber/BomberFloor.h"
#include "minigames/shooting/bomber/HazardAnimationScript.h"
#include "minigames/shooting/bomber/HazardGroupScript.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class BomberTest : public testsupport::RoundFixture {
protected:
    // Returns nothing because ASSERT_TRUE can only be used in a void function.
    void Start(int players, int needBot = 0, uint64_t seed = 1) {
        ASSERT_TRUE(StartRound("BomberGame", {.players = players, .needBot = needBot, .seed = seed}));
    }
    // Looks the controller up on each call, so a test that starts several rounds gets the current
    // one.
    BombGameController& Controller() { return RoundAs<BombGameController>(); }
    BomberFloor& Floor() { return *engine::GameObject::Find("Floor")->GetComponent<BomberFloor>(); }
    // A group that is only its name, so the order of the groups can be read off.
    static engine::Template Named(const std::string& name) {
        return engine::Template{name, [name] {
                                    return engine::GameObject::Create(name);
                                }};
    }
    BombPlayer& Figure(int seat) {
        // A seat's figure is the player's unless that one is missing or inactive. The bots' list
        // has no entry for seat 0, so seat 2 falls back to AiPlayer[1].
        engine::GameObject* figure = Controller().Player[seat].Get();
        if ((figure == nullptr || !figure->ActiveSelf()) && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<BombPlayer>();
    }
    static engine::GameObject* Blast(glm::vec2 at, const char* tag) {
        engine::GameObject* blast = engine::GameObject::Create("TestBlast");
        // Without a tag the object keeps the one it was created with.
        if (*tag != '\0') {
            blast->SetTag(tag);
        }
        blast->GetTransform().SetPosition({at, 0.0f});
        blast->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = {1.0f, 1.0f}, .isTrigger = true});
        return blast;
    }
};

TEST_F(BomberTest, TheFirstGroupComesFirstThenTheShuffledOthersRoundAndRound) {
    std::vector<std::vector<std::string>> orders;
    // A round is started for each of six fixed seeds, so the orders drawn are the same on every
    // run.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Start(4, 0, seed);
        BombGameController& controller = Controller();
        controller.hazard0 = Named("H0");
        controller.Hazards = {Named("A"), Named("B"), Named("C")};
        // Has to follow the new lists, since it is these groups that are to be put in order.
        controller.ShuffleGroups();
        // Back to 0 so that the next SpawnGroup counts as the round's first, whatever the start
        // has already spawned.
        controller.HazartCount = 0;
        std::vector<std::string> played;
        // Seven spawns are the first group and two full cycles of three.
        for (int i = 0; i < 7; ++i) {
            controller.SpawnGroup();
            played.push_back(controller.Prefab->Name());
        }
        EXPECT_EQ(played[0], "H0");
        std::vector<std::string> firstCycle(played.begin() + 1, played.begin() + 4);
        // This form reads as many names from the second list as firstCycle holds, which is three.
        EXPECT_TRUE(std::is_permutation(firstCycle.begin(), firstCycle.end(),
                                        std::vector<std::string>{"A", "B", "C"}.begin()));
        EXPECT_EQ(std::vector<std::string>(played.begin() + 4, played.end()), firstCycle)
            << "the shuffled order repeats, without the first group";
        orders.push_back(firstCycle);
    }
    // Sorting brings equal orders together, because unique drops only neighbouring repeats. More
    // than one left means the seeds gave different orders.
    std::sort(orders.begin(), orders.end());
    EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1)
        << "the order is drawn per round";
}

TEST_F(BomberTest, EveryGroupLivesLessThanTheOneBeforeAndEachCellWarnsThenExplodes) {
    Start(4);
    BombGameController& controller = Controller();
    // Each spawn takes a fixed 0.15 s off: 2.85, 2.70, 2.55. A cut of 5 percent would make the
    // second 2.7075, outside the tolerance.
    controller.spawnWait = 3.0f;
    std::vector<float> lives;
    for (int k = 0; k < 3; ++k) {
        controller.SpawnGroup();
        lives.push_back(controller.Prefab->GetComponent<HazardGroupScript>()->MyLifeTime);
        if (k < 2) {
            engine::Destroy(controller.Prefab.Get());
        }
    }
    EXPECT_NEAR(lives[0], 2.85f, 1e-4f);
    EXPECT_NEAR(lives[1], 2.70f, 1e-4f);
    EXPECT_NEAR(lives[2], 2.55f, 1e-4f);

    // A fresh group of the default timing: warned 1 s before its end, gone 0.5 s after it.
    engine::Destroy(controller.Prefab.Get());
    // Undoes the shortening from the loop, so this group lives 2.85 s again: the warning comes at
    // 1.85 s and its end at 3.35 s.
    controller.spawnWait = 3.0f;
    controller.SpawnGroup();
    const engine::ObjectRef group = controller.Prefab;
    HazardGroupScript& script = *group->GetComponent<HazardGroupScript>();
    const size_t cells = script.Hazard.size();
    ASSERT_GT(cells, 0u);
    // Hazard keeps its entries after the cells are destroyed, so its size stays the same and the
    // valid refs have to be counted.
    auto alive = [&] {
        return std::count_if(script.Hazard.begin(), script.Hazard.end(),
                             [](const engine::ObjectRef& cell) { return cell.IsValid(); });
    };
    Harness().StepSeconds(1.8f);
    EXPECT_NE(script.Source->Volume(), 0.02f);
    Harness().StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(script.Source->Volume(), 0.02f) << "the warning, 1.85 s in";
    Harness().StepSeconds(0.9f);
    // The clock stands at 2.8 s, just short of the group's lifetime.
    EXPECT_EQ(static_cast<size_t>(alive()), cells) << "no cell goes before 2.85 s";
    Harness().StepSeconds(0.3f);
    EXPECT_EQ(alive(), 0) << "every cell has gone off by 3.05 s";
    // The script is read for the last time here, at 3.1 s, while its group still exists.
    EXPECT_FLOAT_EQ(script.Source->Volume(), 0.17f);
    EXPECT_TRUE(group.IsValid());
    Harness().StepSeconds(0.3f);
    EXPECT_FALSE(group.IsValid()) << "the group is gone at 3.35 s";
}

TEST_F(BomberTest, AFigureDropsOutOnceOnlyOnATriggerTaggedBox) {
    Start(4);
    BombPlayer& red = Figure(0);
    BombPlayer& blue = Figure(1);
    // Red is destroyed during the steps below, so its survival is asked of the ref and not of the
    // reference.
    const engine::ObjectRef redRef(&red.GetGameObject());
    const engine::ObjectRef blueRef(&blue.GetGameObject());
    Blast(glm::vec2(blue.GetTransform().Position()), "");
    // Two blasts on red in the same step: one drop-out.
    Blast(glm::vec2(red.GetTransform().Position()), "Box");
    Blast(glm::vec2(red.GetTransform().Position()) + glm::vec2(0.1f, 0.0f), "Box");
    Harness().Step(3);
    EXPECT_FALSE(redRef.IsValid());
    EXPECT_TRUE(blueRef.IsValid()) << "an untagged trigger is harmless";
    EXPECT_EQ(std::count(Controller().Names.begin(), Controller().Names.end(), "PlayerRed"), 1);
    // With one name in the list, neither blue nor a bot has been recorded as out.
    EXPECT_EQ(Controller().Names.size(), 1u);
}

TEST_F(BomberTest, ATileStaysUnsafeUntilEveryHazardOnItIsOver) {
    Start(4);
    BomberFloor& floor = Floor();
    const int tile = BomberFloor::TileAt({0.0f, 0.0f});
    ASSERT_TRUE(floor.IsSafe(tile));
    // Marked twice, as if two hazards overlapped. The first MarkSafe leaves one of them, and the
    // tile is safe again after the second.
    floor.MarkUnsafe(tile);
    floor.MarkUnsafe(tile);
    EXPECT_FALSE(floor.markers[static_cast<size_t>(tile)]->ActiveSelf()) << "bots no longer sense it";
    floor.MarkSafe(tile);
    EXPECT_FALSE(floor.IsSafe(tile));
    floor.MarkSafe(tile);
    floor.MarkSafe(tile);  // one too many is no harm
    EXPECT_TRUE(floor.IsSafe(tile));
    EXPECT_TRUE(floor.markers[static_cast<size_t>(tile)]->ActiveSelf());
    // A point off the floor gives -1, so a result has to be checked before it is used as an index.
    EXPECT_EQ(BomberFloor::TileAt({40.0f, 0.0f}), -1);
}

TEST_F(BomberTest, ABotWalksOffAWarningTileToASafeOne) {
    Start(1);
    BombGameController& controller = Controller();
    controller.StopAllCoroutines();  // no waves: only the test's hazards
    // With one person playing, seat 2 belongs to a bot.
    BombPlayer& bot = Figure(2);
    ASSERT_TRUE(bot.IsAIPlayer);
    Harness().StepSeconds(1.5f);
    BomberFloor& floor = Floor();
    const int start = BomberFloor::TileAt(glm::vec2(bot.GetTransform().Position()));
    ASSERT_GE(start, 0);
    // Its own tile and the ring round it are warned; it has to walk two tiles.
    for (int tile = 0; tile < 35; ++tile) {
        const glm::vec2 d = BomberFloor::CentreOf(tile) - BomberFloor::CentreOf(start);
        // Both distances have to be under 2, which takes in the start tile and its neighbours,
        // diagonals included.
        if (std::abs(d.x) < 2.0f && std::abs(d.y) < 2.0f) {
            floor.MarkUnsafe(tile);
        }
    }
    Harness().StepSeconds(4.0f);
    const int now = BomberFloor::TileAt(glm::vec2(bot.GetTransform().Position()));
    EXPECT_NE(now, start);
    EXPECT_TRUE(floor.IsSafe(now)) << "it stands on a tile no hazard covers";
}

TEST_F(BomberTest, TheGroupOnTheFloorGoesWhenTheRoundEnds) {
    Start(2);
    BombGameController& controller = Controller();
    controller.SpawnGroup();
    // A copy of the ref, so it keeps pointing at this group even if the controller's Prefab
    // changes.
    const engine::ObjectRef group = controller.Prefab;
    // Puts red where the blast will be. Only two play, so one dropping out ends the round.
    Figure(0).GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Blast({0.0f, 0.0f}, "Box");
    ASSERT_TRUE(Harness().StepUntil([&] { return controller.IsGameOver; }, 2.0f));
    // One more step lets the group's removal take effect after the round is marked as over.
    Harness().Step(1);
    EXPECT_FALSE(group.IsValid());
}

}  // namespace
}  // namespace minigames
