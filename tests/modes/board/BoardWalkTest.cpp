/*
 * Puts pawns on chosen board cells and checks what walking, landing and being hurt do to them. A
 * case opens the scene, gives a pawn a start cell and a number of steps with Turn, and holds it on
 * a cell with StandOn. It then reads the pawn, the cell or the settings store. Stored values that
 * Open has to restore must be written before it. A cell keeps the name of the pawn that counted it
 * in CountedBy, so cases that land on the same cell again clear that name first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Services.h"
#include "modes/board/BoardGameChestScript.h"
#include "modes/board/BoardSceneFixture.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/TrapGroupScript.h"

namespace modes::testing {
namespace {

class BoardWalkTest : public BoardSceneTest {
protected:
    void Open() {
        // The qualified name is needed: a plain Open() here would call this method again without
        // end.
        BoardSceneTest::Open();
        HoldTurns();
    }
};

TEST_F(BoardWalkTest, ACellCountsAfterItsDwellAndNeverTwiceInOneVisit) {
    Open();
    BoardPlayer& red = Pawn(0);
    Turn(red, 11, 3);
    // 0.2 s is short of the dwell, so nothing counts yet. The next 0.2 s brings the stay to 0.4 s,
    // past a third of a second, and the steps drop from 3 to 2.
    StandOn(red, 0, 0.2f);
    EXPECT_EQ(red.Steps, 3) << "the dwell is a third of a second";
    harness_.StepSeconds(0.2f);
    EXPECT_EQ(red.Steps, 2);
    StandOn(red, 11);
    EXPECT_EQ(red.Steps, 1) << "the start cell counts once the pawn comes back to it";
    StandOn(red, 0, 1.0f);
    EXPECT_EQ(red.Steps, 1) << "a cell counted in this visit never counts again";
    StandOn(red, 1);
    EXPECT_EQ(red.Steps, 0);
    EXPECT_FALSE(red.IsCanMove) << "the last step ends the walk";
    EXPECT_EQ(Cell(1).CountedBy, "PlayerRed");
}

TEST_F(BoardWalkTest, RollingOneAndStandingStillNeverCountsTheStartCell) {
    Open();
    BoardPlayer& red = Pawn(0);
    Turn(red, 1, 1);
    // Two seconds is about six dwells, so a start cell that could count without being left would
    // have used up the single step.
    harness_.StepSeconds(2.0f);
    EXPECT_EQ(red.Steps, 1);
    EXPECT_TRUE(red.IsCanMove);
}

TEST_F(BoardWalkTest, ARestoredPawnsFirstCellDoesNotCount) {
    // The flag and the position have to be stored before Open, which places the pawn from them.
    harness_.Store().SetInt("BoardGame", 1);
    harness_.Store().SetFloat("PositionxPosPlayerRed", map_->cells[3].at.x);
    harness_.Store().SetFloat("PositionyPosPlayerRed", map_->cells[3].at.y);
    Open();
    BoardPlayer& red = Pawn(0);
    EXPECT_EQ(red.CurrentCell(), 3);
    harness_.StepSeconds(0.1f);
    red.AddSteps(2);
    red.IsCanMove = true;
    harness_.StepSeconds(1.0f);
    EXPECT_EQ(red.Steps, 2);
    red.EnableCollider = true;
    StandOn(red, 4);
    EXPECT_EQ(red.Steps, 1) << "the next cell counts";
}

// The cell a walk ends on takes effect once.
TEST_F(BoardWalkTest, EachCellTakesItsEffectWhenTheWalkEndsOnIt) {
    Open();
    BoardPlayer& red = Pawn(0);
    red.Health = 50.0f;
    // With a single step the next counted cell ends the walk, so its effect applies at once: 50 +
    // 40 = 90. The second landing would give 130 and stops at 100.
    Turn(red, 1, 1);
    StandOn(red, 2);
    EXPECT_FLOAT_EQ(red.Health, 90.0f) << "a health cell gives 40";
    Turn(red, 1, 1);
    Cell(2).CountedBy.clear();
    StandOn(red, 2);
    EXPECT_FLOAT_EQ(red.Health, 100.0f) << "and never above 100";

    // From 97 a gift of 1 to 5 lands between 98 and 102, so the upper end of the range lies past
    // 100.
    red.KeysCount = 97;
    Turn(red, 2, 1);
    StandOn(red, 3);
    EXPECT_GE(red.KeysCount, 98);
    EXPECT_LE(red.KeysCount, 102) << "a key cell gives 1 to 5, with no cap";

    BordBonusController& bag = *red.Bag.Get();
    const int bonuses = bag.Total();
    Turn(red, 6, 1);
    StandOn(red, 7);
    EXPECT_EQ(bag.Total(), bonuses + 1);
    int stored = 0;
    // Adding up all slots keeps the check independent of the slot the new bonus went into.
    for (int slot = 0; slot < BordBonusController::kSlots; ++slot) {
        stored += harness_.Store().GetInt(bag.KeyOf(slot));
    }
    EXPECT_EQ(stored, bag.Total()) << "the bag is stored at once";
}

TEST_F(BoardWalkTest, AHazardCellTakesKeysOrBlowsUpUnderThePawn) {
    Open();
    BoardPlayer& red = Pawn(0);
    for (int visit = 0; visit < 6; ++visit) {
        SCOPED_TRACE(visit);
        red.KeysCount = 40;
        red.Health = 100.0f;
        Cell(4).CountedBy.clear();
        harness_.StepSeconds(4.0f);  // back from any knock-out
        Turn(red, 3, 1);
        StandOn(red, 4, 0.4f);
        // The hazard draws its effect, so either outcome passes, but not a mix. Losing 3 to 10 of
        // 40 keys leaves 30 to 37 with health untouched; a blast costs 30 health and no keys.
        const bool lostKeys = red.KeysCount >= 30 && red.KeysCount <= 37 && red.Health == 100.0f;
        const bool blownUp = red.KeysCount == 40 && red.Health == 70.0f;
        EXPECT_TRUE(lostKeys || blownUp) << red.KeysCount << " keys, " << red.Health << " health";
    }
}

TEST_F(BoardWalkTest, AFreeTrapIsClaimedAndAnotherPawnPaysItsOwnerOrTakesItsBlast) {
    Open();
    BoardPlayer& red = Pawn(0);
    BoardPlayer& blue = Pawn(1);
    Turn(red, 4, 1);
    StandOn(red, 5);
    TrapGroupScript& trap = *Board().Trap(0);
    EXPECT_EQ(trap.KeyName, "PlayerRed");
    // Trap 0 is stored under a key numbered from one.
    EXPECT_EQ(harness_.Store().GetInt("BoardHazard1"), red.ColorCount);
    EXPECT_EQ(harness_.Store().GetString("BoardHazard1Trap"), "PlayerRed");

    for (int visit = 0; visit < 5; ++visit) {
        SCOPED_TRACE(visit);
        red.KeysCount = 30;
        // Four keys are fewer than most draws, which brings out the uneven payment: a draw of 7
        // takes blue from 4 to 0 while red still goes from 30 to 37.
        blue.KeysCount = 4;
        blue.Health = 100.0f;
        Cell(6).CountedBy.clear();
        harness_.StepSeconds(4.0f);
        Turn(blue, 7, 1);
        // Red claimed the trap from cell 5 and blue sets it off from cell 6, so both cells belong
        // to one trap.
        StandOn(blue, 6, 0.4f);
        if (blue.Health == 100.0f) {
            const int drawn = red.KeysCount - 30;  // the owner gets the whole amount drawn
            EXPECT_GE(drawn, 3);
            EXPECT_LE(drawn, 10);
            EXPECT_EQ(blue.KeysCount, std::max(4 - drawn, 0)) << "a loss takes at most what there is";
        } else {
            EXPECT_FLOAT_EQ(blue.Health, 70.0f);
            EXPECT_EQ(red.KeysCount, 30);
        }
    }
    Cell(5).CountedBy.clear();
    red.KeysCount = 30;
    Turn(red, 4, 1);
    StandOn(red, 5);
    EXPECT_EQ(red.KeysCount, 30) << "the owner's own trap does nothing";
    EXPECT_FLOAT_EQ(red.Health, 100.0f);
}

TEST_F(BoardWalkTest, PassingTheChestWithFiftyKeysWinsACupAndTheChestMovesOn) {
    harness_.Store().SetInt("BoardGame", 1);
    // Fixing the chest's place makes cell 8 the chest cell and gives the later move a known place
    // to differ from.
    harness_.Store().SetInt("ChestPos", 0);
    Open();
    BoardPlayer& red = Pawn(0);
    red.KeysCount = 49;
    Turn(red, 7, 4);
    StandOn(red, 8);
    EXPECT_EQ(red.Steps, 3) << "with 49 keys the chest cell is a plain step";
    EXPECT_EQ(red.CupCount, 0);

    Cell(8).CountedBy.clear();
    red.KeysCount = 52;
    // Four steps mean the pawn would normally pass the chest. The cup costs 50 of the 52 keys and
    // ends the walk there, dropping the remaining steps to 0.
    Turn(red, 7, 4);
    StandOn(red, 8);
    EXPECT_EQ(red.CupCount, 1);
    EXPECT_EQ(red.KeysCount, 2);
    EXPECT_EQ(red.Steps, 0);
    EXPECT_FALSE(red.IsCanMove);
    EXPECT_FALSE(Cell(8).IsReady);
    EXPECT_EQ(harness_.Store().GetInt("CupCountPlayerRed"), 1) << "a cup is stored at once";
    harness_.StepSeconds(1.0f);
    ASSERT_NE(Board().ActiveChest(), nullptr);
    EXPECT_TRUE(Board().ActiveChest()->IsOpen());
    harness_.StepSeconds(3.0f);
    const int place = harness_.Store().GetInt("ChestPos");
    EXPECT_NE(place, 0);
    EXPECT_TRUE(Cell(map_->chests[static_cast<size_t>(place)].cell).IsReady);
}

TEST_F(BoardWalkTest, DeathSendsThePawnToTheCemeteryAndBackWithFullHealthAndAtMostThirtyKeys) {
    Open();
    // 45 keys are cut to 30, while 20 are under the limit and stay. The second round reuses the
    // pawn revived in the first.
    for (auto [keys, back] : {std::pair{45, 30}, std::pair{20, 20}}) {
        SCOPED_TRACE(keys);
        BoardPlayer& red = Pawn(0);
        red.KeysCount = keys;
        red.Health = 30.0f;
        // 40 damage against 30 health stops at 0 instead of going to -10.
        red.TakeDamage(40.0f);
        EXPECT_FLOAT_EQ(red.Health, 0.0f);
        EXPECT_FALSE(red.GetGameObject().ActiveSelf());
        harness_.StepSeconds(3.1f);
        EXPECT_TRUE(red.GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(red.Health, 100.0f);
        EXPECT_EQ(red.KeysCount, back);
        EXPECT_EQ(glm::vec2(red.GetTransform().Position()), map_->cemetery);
    }
}

TEST_F(BoardWalkTest, AHurtPawnIsKnockedOutAndAShieldTurnsAPunchAside) {
    Open();
    BoardPlayer& red = Pawn(0);
    red.Health = 50.0f;
    // 50 - 20 leaves 30, so the pawn survives, yet it is still taken off the board for a while.
    red.TakeDamage(20.0f);
    EXPECT_FLOAT_EQ(red.Health, 30.0f);
    EXPECT_FALSE(red.GetGameObject().ActiveSelf());
    harness_.StepSeconds(3.6f);
    EXPECT_TRUE(red.GetGameObject().ActiveSelf());
    EXPECT_FALSE(red.IsDamage);

    BoardPlayer& blue = Pawn(1);
    blue.IsShield = true;
    blue.HitByPunch();
    EXPECT_TRUE(blue.GetGameObject().ActiveSelf());
    // The same punch without the shield must knock the pawn out, which shows that the shield made
    // the difference.
    blue.IsShield = false;
    blue.HitByPunch();
    EXPECT_FALSE(blue.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(blue.Health, 100.0f) << "a punch costs no health";
}

}  // namespace
}  // namespace modes::testing
