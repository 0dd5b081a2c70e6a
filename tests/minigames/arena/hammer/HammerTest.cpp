/*
 * Plays rounds of the hammer game and checks its tutorial, the spawning of mushrooms, the timing
 * of swings and blows, the daze and the scoring. Time moves only when a test steps the harness, so
 * delays are checked by looking just before and just after the moment they should end. Blows come
 * either from a stick that is let go or from StartBlow, with Aim placing the player first. The
 * spawner's Points list holds the free places, and the spawn tests watch it empty and fill again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "minigames/arena/hammer/HammerGameController.h"
#include "minigames/arena/hammer/HammerPlayer.h"
#include "minigames/arena/hammer/MashroomSpawner.h"
#include "minigames/arena/hammer/MushroomScript.h"
#include "shell/pools/ObjectPoller.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class HammerTest : public testsupport::RoundFixture {
protected:
    // People only, no bots: nothing strikes unless a test says so. The tutorial was seen.
    void Start(int players = 2) {
        ASSERT_TRUE(StartRound("HammerGame", {.players = players, .settings = {{"HammerTutorial", 1}}}));
    }
    HammerGameController& Controller() { return RoundAs<HammerGameController>(); }
    HammerPlayer& Player(int seat) { return *Controller().Player[seat]->GetComponent<HammerPlayer>(); }
    MashroomSpawner& Spawner() { return *Controller().MushroomSpawner->GetComponent<MashroomSpawner>(); }
    // Collects the active mushrooms of both pools, the plain ones first. The result is a snapshot,
    // so callers may remove mushrooms while they go through it.
    std::vector<MushroomScript*> Standing() {
        std::vector<MushroomScript*> found;
        for (const char* tag : {MashroomSpawner::kPlainPool, MashroomSpawner::kGoldPool}) {
            for (const engine::ObjectRef& mushroom : shell::ObjectPoller::Instance->poolDictionary[tag]) {
                if (mushroom.IsValid() && mushroom->ActiveSelf()) {
                    found.push_back(mushroom->GetComponent<MushroomScript>());
                }
            }
        }
        return found;
    }
    // Stands the player so that its hammer lands on `at` (people face along their up axis).
    void Aim(HammerPlayer& player, glm::vec3 at) {
        // The turn is reset first because the offset below holds only for a player facing up. The
        // hammer lands 0.2 to the right and 0.9 ahead, so to hit (3, 2) the player stands at (2.8,
        // 1.1).
        player.GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
        player.GetTransform().SetPosition(at - glm::vec3(0.2f, 0.9f, 0.0f));
    }
};

TEST_F(HammerTest, TheTutorialHoldsTheRoundOnlyWhileItsKeyIsZero) {
    struct Case {
        int stored;
        bool panel;
    };
    // A number that is no flag (an edited backup) reads as the first-start 0: the panel shows once.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{7, true}, Case{-3, true}}) {
        SCOPED_TRACE(c.stored);
        LoadRound("HammerGame", {.players = 2, .settings = {{"HammerTutorial", c.stored}}});
        Harness().StepSeconds(3.0f);
        // Just 0 and 1 are plain flags; 7 and -3 cover numbers on both sides of them.
        EXPECT_EQ(Round().IsTutorial, c.panel);
        EXPECT_EQ(Round().IsStart, !c.panel);
        EXPECT_EQ(Controller().Player[0]->ActiveSelf(), !c.panel) << "no seat is on behind the panel";
        if (c.panel) {
            EXPECT_EQ(Controller().TimerText[0]->GetText(), "60") << "the clock shows the whole minute";
            ASSERT_TRUE(Harness().Press("CloseTutorial"));
            EXPECT_EQ(Harness().Store().GetInt("HammerTutorial"), 1);
            // Stops on the very step that starts the round, so the clock has had no time to leave
            // 60.
            EXPECT_TRUE(Harness().StepUntil([&] { return Round().IsStart; }, 1.5f));
            EXPECT_EQ(Controller().TimerText[0]->GetText(), "60") << "the full minute at the start";
        }
    }
}

TEST_F(HammerTest, MushroomsComeFromThePlainPoolFirstThenInTheirMix) {
    LoadRound("HammerGame", {.players = 2, .settings = {{"HammerTutorial", 1}}});
    ASSERT_TRUE(Harness().StepUntil([&] { return !Standing().empty(); }, 1.0f));
    // With the spawn 0.2 s after the signal, this puts the start signal itself at about 0.5 s.
    EXPECT_NEAR(Harness().Engine().GetTime().time, 0.7f, 0.05f) << "0.2 s after the start signal";
    ASSERT_EQ(Standing().size(), 1u);
    EXPECT_FALSE(Standing()[0]->IsGold);
    EXPECT_EQ(Standing()[0]->ScoreCount, 5);
    // Clear every mushroom as it comes, so each wave finds a free point: about 31 % are gold.
    int plain = 0;
    int gold = 0;
    // 9000 steps give a sample large enough for the share below. With 150 mushrooms and a true
    // share of 0.31 the standard error is about 0.04, so the limits 0.2 and 0.42 lie nearly three
    // of them away.
    for (int frame = 0; frame < 60 * 150; ++frame) {
        for (MushroomScript* mushroom : Standing()) {
            (mushroom->IsGold ? gold : plain) += 1;
            EXPECT_EQ(mushroom->ScoreCount, mushroom->IsGold ? 10 : 5);
            // Frees the point for the next wave and also keeps the same mushroom from being
            // counted again in the next frame.
            mushroom->RemoveMushroom();
        }
        Harness().Step();
    }
    ASSERT_GT(plain + gold, 150);
    const double share = static_cast<double>(gold) / (plain + gold);
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.42);
}

TEST_F(HammerTest, AFullFieldStillSchedulesTheNextWave) {
    Start();
    MashroomSpawner& spawner = Spawner();
    // Points lists the free places, so an empty list means a full field.
    ASSERT_TRUE(Harness().StepUntil([&] { return spawner.Points.empty(); }, 30.0f));
    EXPECT_EQ(Standing().size(), spawner.SpawnPosition.size()) << "one mushroom per point";
    Harness().StepSeconds(3.0f);
    // A wave that finds no free point must still schedule the next one, or no mushroom would ever
    // come again after the field had once been full.
    EXPECT_TRUE(spawner.IsInvoking(&MashroomSpawner::SpawnWaves));
    // A freed point is filled again by a later wave.
    MushroomScript* first = Standing().front();
    // A copy, taken before the mushroom goes back to its pool.
    const std::string point = first->PointName;
    first->RemoveMushroom();
    ASSERT_EQ(spawner.Points.size(), 1u);
    // AddPoint takes the name from AddName. Removing the mushroom has already freed this point, so
    // the call must leave the list at one entry.
    spawner.AddName = point;
    spawner.AddPoint();
    EXPECT_EQ(spawner.Points.size(), 1u) << "a point that is already free is not added twice";
    EXPECT_TRUE(Harness().StepUntil([&] { return spawner.Points.empty(); }, 1.1f));
    EXPECT_EQ(Standing().size(), spawner.SpawnPosition.size());
}

TEST_F(HammerTest, LettingGoAfterWalkingSwingsAndTheBlowLandsAfterItsDelay) {
    Start();
    HammerPlayer& red = Player(0);
    // One axis is exactly 0 here, which must still count as walking.
    harness_->HoldStick(0, {0.0f, 1.0f});
    harness_->StepSeconds(0.2f);
    EXPECT_FALSE(red.IsHit) << "holding the stick never swings";
    harness_->ReleaseStick(0);
    harness_->Step();
    ASSERT_TRUE(red.IsHit) << "a stick straight up also arms the swing";
    const glm::vec3 at = red.GetTransform().Position();
    // Pushes the stick during the swing; the position has to stay what it was.
    harness_->HoldStick(0, {1.0f, 0.0f});
    harness_->StepSeconds(0.5f);
    EXPECT_EQ(red.GetTransform().Position(), at) << "the swing holds the player still";
    // Let go about 0.52 s into the swing. This must not start another one, or IsHit would still be
    // set half a second later.
    harness_->ReleaseStick(0);
    harness_->StepSeconds(0.5f);
    EXPECT_FALSE(red.IsHit) << "0.88 s in all";

    ASSERT_TRUE(Harness().StepUntil([&] { return !Standing().empty(); }, 2.0f));
    MushroomScript& mushroom = *Standing().front();
    Aim(red, mushroom.GetTransform().Position());
    // Starts the blow directly, without a swing from the stick. It lands between 0.3 and 0.4 s, so
    // the two checks sit on either side of that moment.
    red.StartBlow();
    harness_->StepSeconds(0.3f);
    EXPECT_FALSE(red.AiCollider->Enabled());
    EXPECT_TRUE(mushroom.GetGameObject().ActiveSelf()) << "not yet at 0.3 s";
    harness_->StepSeconds(0.1f);
    EXPECT_FALSE(mushroom.GetGameObject().ActiveSelf());
    // The mushroom is switched off but stays in its pool, so its worth can still be read.
    EXPECT_EQ(Controller().Score(0), mushroom.ScoreCount);
    EXPECT_EQ(Controller().ColorText[0]->GetText(), std::to_string(mushroom.ScoreCount));
    // 0.7 s after the start. A head that came down by 0.4 s and touches for 0.25 s is off again by
    // 0.65 s.
    harness_->StepSeconds(0.3f);
    EXPECT_FALSE(red.AiCollider->Enabled()) << "the head touches for 0.25 s";
}

TEST_F(HammerTest, ABlowDazesAnotherPlayerForTwoSecondsOnlyOnce) {
    Start();
    HammerPlayer& red = Player(0);
    HammerPlayer& blue = Player(1);
    Aim(red, blue.GetTransform().Position());
    red.StartBlow();
    // Counted from the first blow, the hit comes at about 0.35 s, so the daze should last until
    // about 2.35 s.
    harness_->StepSeconds(0.4f);
    ASSERT_FALSE(blue.IsCanMove);
    EXPECT_TRUE(blue.DizzyPrefab->ActiveSelf());
    EXPECT_TRUE(red.IsCanMove) << "the hitter's own head never dazes it";
    const glm::vec3 at = blue.GetTransform().Position();
    harness_->HoldStick(1, {1.0f, 1.0f});
    harness_->StepSeconds(0.5f);
    EXPECT_EQ(blue.GetTransform().Position(), at) << "a dazed player stays put";
    harness_->ReleaseStick(1);
    harness_->StepSeconds(0.6f);
    Aim(red, blue.GetTransform().Position());
    red.StartBlow();  // lands 1.5 s into the daze
    harness_->StepSeconds(0.4f);
    EXPECT_FALSE(blue.IsCanMove);
    // Now at 2.45 s. Had the second blow at about 1.85 s started the two seconds again, blue would
    // be dazed until about 3.85 s.
    harness_->StepSeconds(0.55f);
    EXPECT_TRUE(blue.IsCanMove) << "the second blow does not stretch the first daze";
    EXPECT_FALSE(blue.DizzyPrefab->ActiveSelf());
}

TEST_F(HammerTest, AchievementEightUnlocksAtOneHundredFiftyForAPersonAlone) {
    struct Case {
        int players;
        int points;
        int unlocked;
    };
    for (const Case& c : {Case{1, 145, 0}, Case{1, 150, 1}, Case{2, 200, 0}}) {
        SCOPED_TRACE(c.players * 1000 + c.points);
        // A new round for each case also brings a fresh store, so the unlock of the second case
        // can't show in the third.
        Start(c.players);
        // All but the last five points, to catch the total on both sides of the limit: the second
        // case goes from 145 to 150.
        Controller().ScoreMushroom(0, c.points - 5);
        EXPECT_EQ(Harness().Store().GetInt("Achive8"), 0);
        Controller().ScoreMushroom(0, 5);
        EXPECT_EQ(Harness().Store().GetInt("Achive8"), c.unlocked);
    }
}

TEST_F(HammerTest, AfterTheEndBlowsChangeNeitherScoresNorTheirTexts) {
    Start();
    // The result tells whether the points were counted. This first call gives seat 1 a score that
    // has to survive the end.
    ASSERT_TRUE(Controller().ScoreMushroom(1, 10));
    Controller().time = 0.0f;
    harness_->Step();
    ASSERT_TRUE(Controller().IsGameOver);
    EXPECT_FALSE(Controller().ScoreMushroom(1, 10));
    EXPECT_FALSE(Controller().ScoreMushroom(0, 5));
    EXPECT_EQ(Controller().Score(1), 10);
    EXPECT_EQ(Controller().ColorText[1]->GetText(), "10");
    EXPECT_EQ(Controller().ColorText[0]->GetText(), "0");
    // The end also stops the players, not just the scoring.
    EXPECT_FALSE(Player(0).IsMove);
}

}  // namespace
}  // namespace minigames
