/*
 * Runs a seat's bonus bag on the small fixture board, and the bot's choice of a bonus as a plain
 * rule without a scene. The scene tests store counts, open the board so that the bags load them,
 * then act through button presses or direct bag calls. They compare three views of the same count:
 * the bag in memory, the settings store and what the screen shows. Delays pass only when the
 * harness is stepped, so a check made before a step sees the immediate effect and one made after
 * it sees the delayed one.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Services.h"
#include "modes/board/BoardPlayerBonus.h"
#include "modes/board/BoardRules.h"
#include "modes/board/BoardSceneFixture.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/CubeScript.h"
#include "shell/seats/Seats.h"

namespace modes::testing {
namespace {

using Kind = BordBonusController::Kind;

class BoardBagTest : public BoardSceneTest {
protected:
    // Hides the fixture's Open. The hold acts on the live board, so it has to follow the load, and
    // a board loaded again would need it again.
    void Open() {
        BoardSceneTest::Open();
        HoldTurns();
    }
    BordBonusController& Bag(int seat) const { return *Pawn(seat).Bag.Get(); }
    // Stored before the board opens, as a bag comes back from a mini-game.
    void Give(int seat, int kind, int count) {
        // The key joins the kind and the seat colour: one Shield for seat 0 is stored as
        // "BoardBonus2BonusRed".
        harness_.Store().SetInt("BoardBonus" + std::to_string(kind) + "Bonus" +
                                    std::string(shell::kSeatColours[static_cast<size_t>(seat)]),
                                count);
    }
    // Red's turn as the banner leaves it: stick, bag button and die shown.
    void RedsTurn() {
        // The seat has to be set first, because PlayerUiActive shows the controls of the seat in
        // CurentPlayer.
        Board().CurentPlayer = 0;
        Board().PlayerUiActive();
    }
    // An empty reference counts as not shown, so the validity test must come before the
    // dereference.
    bool Shown(const engine::ObjectRef& object) const { return object.IsValid() && object->ActiveSelf(); }
    // Looks at seat 0's die only; the bot test reads the die of seat 1 itself.
    bool DieShown() const { return Board().Cubes[0]->GetGameObject().ActiveSelf(); }
};

TEST_F(BoardBagTest, EveryKindIsDrawnAboutAsOftenAndStoredAtOnce) {
    Open();
    std::array<int, BordBonusController::kSlots> drawn{};
    constexpr int kDraws = 3500;
    for (int i = 0; i < kDraws; ++i) {
        // AddBonus returns the slot it drew, which serves here as the index of the tally.
        ++drawn[static_cast<size_t>(Bag(0).AddBonus())];
    }
    for (int kind = 0; kind < BordBonusController::kSlots; ++kind) {
        SCOPED_TRACE(kind);
        const int count = drawn[static_cast<size_t>(kind)];
        // An even draw gives 3500 / 7 = 500 of each kind with a standard deviation of about 21.
        // Counts from 381 to 619 pass, nearly six deviations either way, so chance alone hardly
        // ever fails this.
        EXPECT_GT(count, kDraws / 7 - 120);
        EXPECT_LT(count, kDraws / 7 + 120);
        EXPECT_EQ(harness_.Store().GetInt("BoardBonus" + std::to_string(kind) + "BonusRed"), count)
            << "no upper limit, and every change is in the store at once";
    }
    EXPECT_EQ(Bag(1).Total(), 0) << "another seat's bag is its own";
}

TEST_F(BoardBagTest, AWinBonusBuildsOnTheStoredCountAndShowsInTheResultRow) {
    Open();
    for (int kind = 0; kind < BordBonusController::kSlots; ++kind) {
        // Written after the bags have loaded, so the store says 2 while the bag in memory still
        // holds 0. A win added to the memory count would give 1; the 3 expected below shows that
        // the store is the base. Every kind is set because the drawn one is not known yet.
        harness_.Store().SetInt(Bag(0).KeyOf(kind), 2);
    }
    const int kind = Bag(0).AddWinBonus();
    EXPECT_EQ(harness_.Store().GetInt(Bag(0).KeyOf(kind)), 3) << "the stored count is the one that lasts";
    EXPECT_EQ(Bag(0).BonusCount[static_cast<size_t>(kind)], 3);
    ASSERT_TRUE(Bag(0).WinBonusImg.IsValid());
    EXPECT_TRUE(Bag(0).WinBonusImg->GetGameObject().ActiveSelf());
    EXPECT_EQ(Bag(0).WinBonusImg->Sprite(), BordBonusController::PictureOf(kind));
}

TEST_F(BoardBagTest, TheBagOpensInPlaceOfTheDieAndOneBonusEndsItsUseForTheTurn) {
    // One Shield, so that using it empties the kind; two Health, so that the bag still holds
    // something afterwards. Blue gets a bonus as well, so its hidden button can only be due to the
    // turn and not to an empty bag.
    Give(0, Kind::Shield, 1);
    Give(0, Kind::Health, 2);
    Give(1, Kind::Health, 1);
    Open();
    RedsTurn();
    ASSERT_TRUE(Shown(Board().InventoryButtons[0]));
    EXPECT_FALSE(Shown(Board().InventoryButtons[1])) << "only the seat whose turn it is";
    ASSERT_TRUE(harness_.Press("BagButtonRed"));
    EXPECT_TRUE(Shown(Bag(0).InventoryPanel));
    EXPECT_FALSE(DieShown()) << "the open bag hides the die";
    EXPECT_TRUE(Shown(Bag(0).BonusImg[Kind::Shield]));
    EXPECT_FALSE(Shown(Bag(0).BonusImg[Kind::Launcher])) << "a kind not held has no slot";
    ASSERT_TRUE(harness_.Press("BagButtonRed"));
    EXPECT_FALSE(Shown(Bag(0).InventoryPanel));
    EXPECT_TRUE(DieShown()) << "closing the bag brings the die back";

    ASSERT_TRUE(harness_.Press("BagButtonRed"));
    ASSERT_TRUE(harness_.Press("BagSlot2Red"));
    EXPECT_TRUE(Pawn(0).IsShield);
    EXPECT_EQ(harness_.Store().GetInt("BoardBonus2BonusRed"), 0);
    EXPECT_FALSE(Shown(Bag(0).InventoryPanel)) << "the last of a kind closes the bag";
    EXPECT_FALSE(Shown(Bag(0).BonusImg[Kind::Shield]));
    EXPECT_FALSE(Shown(Board().InventoryButtons[0]));
    // Two Health are still held, so it is not a lack of stock that refuses this press.
    EXPECT_FALSE(harness_.Press("BagSlot1Red")) << "a second bonus in the same turn cannot be chosen";
    EXPECT_FALSE(DieShown());
    harness_.StepSeconds(2.1f);
    EXPECT_TRUE(DieShown()) << "the turn goes on with a roll";
    EXPECT_EQ(Bag(0).BonusCount[Kind::Health], 2);
}

TEST_F(BoardBagTest, AnEmptyKindNeitherActsNorCounts) {
    Open();
    // The methods count from one and the kinds from zero: Bonus3 uses kind 2, the Shield, and
    // Bonus2 uses kind 1, Health.
    Bag(0).Bonus3();
    Bag(0).Bonus7();
    harness_.Step(2);
    EXPECT_FALSE(Pawn(0).IsShield);
    EXPECT_EQ(Pawn(0).bonusCount, BoardPlayerBonus::kNone);
    EXPECT_EQ(Bag(0).Total(), 0);
    // Not even a zero is written for a kind that was never held.
    EXPECT_FALSE(harness_.Store().HasKey("BoardBonus2BonusRed"));
}

TEST_F(BoardBagTest, HealFillsTheHealthAndTheDieFollows) {
    Give(0, Kind::Health, 1);
    Open();
    // Lowered after the load, since a new board starts its pawns at full health.
    Pawn(0).Health = 35.0f;
    Bag(0).Bonus2();
    EXPECT_FLOAT_EQ(Pawn(0).Health, 100.0f);
    EXPECT_FLOAT_EQ(Pawn(0).HealthBar->GetTransform().LocalScale().x, 1.0f);
    harness_.StepSeconds(1.6f);
    EXPECT_TRUE(DieShown());
}

// The bot's start of turn, decided from its bag, health and target with fixed draws.
TEST(BoardBotBonusTest, ABotPicksByItsHealthItsBagAndItsTarget) {
    constexpr int kRoll = -1;
    struct Case {
        const char* name;
        std::array<int, 7> held;
        float health;
        bool target;
        std::vector<int> draws;
        int chosen;
    };
    const std::array<int, 7> none{};
    const std::array<int, 7> everything{1, 1, 1, 1, 1, 1, 1};
    // The index is the kind: 0 launcher, 1 health, 2 shield, 6 rocket.
    const std::array<int, 7> launcherAndShield{1, 0, 1, 0, 0, 0, 0};
    const std::array<int, 7> onlyAttacks{0, 0, 0, 1, 1, 1, 0};
    const std::array<int, 7> rocket{0, 0, 0, 0, 0, 0, 1};
    // The draws are listed in the order the rule asks for them. With launcher and shield, full
    // health and no target, a first 2 means use a bonus and a second draw decides: 1 rolls, 2
    // takes the shield. With only a rocket the first 2 is enough. At 70 or below nothing is drawn.
    const Case cases[] = {
        {"at 70 it heals", everything, 70.0f, true, {}, Kind::Health},
        {"at 70 without a heal it rolls", launcherAndShield, 70.0f, true, {}, kRoll},
        {"at 70.5 it draws: 1 rolls", everything, 70.5f, true, {1}, kRoll},
        {"2 fires at a target", everything, 100.0f, true, {2}, Kind::Launcher},
        {"no target, 1 rolls", launcherAndShield, 100.0f, false, {2, 1}, kRoll},
        {"no target, 2 takes the shield", launcherAndShield, 100.0f, false, {2, 2}, Kind::Shield},
        {"a rocket when no shield", rocket, 100.0f, false, {2}, Kind::Rocket},
        {"never the car, teleport or air bomb", onlyAttacks, 100.0f, true, {2}, kRoll},
        {"an empty bag rolls", none, 100.0f, true, {2}, kRoll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t next = 0;
        // Once the list runs out the lambda fails the test and answers 1, so the rule can finish
        // without a read past the end.
        const int chosen = BoardRules::BotBonus(c.held, c.health, c.target, [&] {
            EXPECT_LT(next, c.draws.size()) << "a draw the rule should not need";
            return next < c.draws.size() ? c.draws[next++] : 1;
        });
        EXPECT_EQ(chosen, c.chosen);
        // Unused draws fail too, which fixes how many random numbers each path takes.
        EXPECT_EQ(next, c.draws.size());
    }
}

TEST_F(BoardBagTest, ABotUsesItsBonusInsteadOfRollingAndTheDieFollows) {
    Seats(1, 1);
    Give(1, Kind::Health, 1);
    Open();
    // 40 lies below the healing limit of 70, so the bot heals without a draw and the test does not
    // depend on chance.
    Pawn(1).Health = 40.0f;
    Board().CurentPlayer = 1;
    // The bot decides inside this call: the health below is full before any time has been stepped.
    Board().PlayerUiActive();
    EXPECT_FLOAT_EQ(Pawn(1).Health, 100.0f);
    EXPECT_EQ(Bag(1).BonusCount[Kind::Health], 0);
    EXPECT_FALSE(Shown(Board().InventoryButtons[1])) << "a bot has no bag button";
    EXPECT_FALSE(Board().Cubes[1]->GetGameObject().ActiveSelf());
    harness_.StepSeconds(1.6f);
    EXPECT_TRUE(Board().Cubes[1]->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace modes::testing
