/*
 * Plays the course of a board game on the fixture map: the new game, the start dice, the return
 * from a mini-game, the save before one and the end of the game. State crosses between scenes only
 * through the settings store, so tests write the keys first and then open the board, or open it a
 * second time to see what was restored. The steps in seconds follow the board's own delays, so
 * their order and length matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Services.h"
#include "modes/board/BoardGameChestScript.h"
#include "modes/board/BoardPlayMiniGame.h"
#include "modes/board/BoardSceneFixture.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/SetPlayerWinCount.h"
#include "modes/board/TrapGroupScript.h"
#include "shell/pause/PauseScript.h"

namespace modes::testing {
namespace {

using BoardRoundTest = BoardSceneTest;

// Writes what a finished mini-game leaves behind: the flag of a board in progress, the chest's
// place, and each seat's points and 30 keys. The board reads these as it opens, so call this
// before Open.
void StoreReturn(engine::SettingsStore& store, std::array<int, 4> points, int chestPos) {
    const char* seats[] = {"Red", "Blue", "Green", "Yellow"};
    store.SetInt("BoardGame", 1);
    store.SetInt("ChestPos", chestPos);
    for (int seat = 0; seat < 4; ++seat) {
        store.SetInt(std::string(seats[seat]) + "NewCount", points[static_cast<size_t>(seat)]);
        store.SetInt(std::string("KeysCountPlayer") + seats[seat], 30);
    }
}

TEST_F(BoardRoundTest, ANewGameShowsTheTutorialAndStartsWithThirtyKeysAtTheStartPoints) {
    Open();
    EXPECT_TRUE(Board().TutorialCanvas->ActiveSelf());
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(Pawn(seat).KeysCount, 30);
        EXPECT_EQ(Pawn(seat).CupCount, 0);
        EXPECT_FLOAT_EQ(Pawn(seat).Health, 100.0f);
        EXPECT_EQ(glm::vec2(Pawn(seat).GetTransform().Position()), map_->starts[static_cast<size_t>(seat)]);
    }
    EXPECT_FALSE(Board().Player[2]->GetGameObject().ActiveSelf()) << "two people without bots: two pawns";
    EXPECT_EQ(harness_.Store().GetInt("NeedCupCount"), 3);
    // From 3 the presses give 2, then 1, and the third changes nothing.
    ASSERT_TRUE(harness_.Press("BoardCupsFewer"));
    ASSERT_TRUE(harness_.Press("BoardCupsFewer"));
    ASSERT_TRUE(harness_.Press("BoardCupsFewer"));
    EXPECT_EQ(harness_.Store().GetInt("NeedCupCount"), 1) << "the target never drops below one";
}

TEST_F(BoardRoundTest, TheMenuClearsABoardLeftBehind) {
    harness_.Store().SetInt("BoardGame", 1);
    harness_.Store().SetInt("KeysCountPlayerRed", 80);
    harness_.Load("Menu");
    harness_.Step(2);
    EXPECT_FALSE(harness_.Store().HasKey("BoardGame"));
    EXPECT_FALSE(harness_.Store().HasKey("KeysCountPlayerRed"));
}

TEST_F(BoardRoundTest, TheStartDiceOrderTheFirstRoundAndTheChestIsPlaced) {
    Seats(1, 1);
    Open();
    ASSERT_TRUE(harness_.Press("BoardStartButton"));
    harness_.StepSeconds(1.4f);
    ASSERT_TRUE(Board().StartCubesCanvas->ActiveSelf());
    // Red's is the only die pressed; the bots roll without a press, as the check of all four
    // values shows.
    ASSERT_TRUE(harness_.Press("StartCubeRed"));
    harness_.StepSeconds(2.8f);
    // A copy, so the order worked out below rests on the start dice even if the board changes its
    // own values during the later steps.
    const auto values = Board().ColorCount;
    for (int value : values) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 10);
    }
    harness_.StepSeconds(2.6f);
    ASSERT_NE(Board().ActiveChest(), nullptr);
    EXPECT_TRUE(Cell(map_->chests[static_cast<size_t>(Board().ChestPos)].cell).IsReady);
    EXPECT_EQ(harness_.Store().GetInt("ChestPos"), Board().ChestPos);
    harness_.StepSeconds(2.1f);
    int first = 0;
    for (int seat = 1; seat < 4; ++seat) {
        // Strictly greater, so a tie keeps the earlier seat: 4, 9, 9, 2 gives seat 1.
        if (values[static_cast<size_t>(seat)] > values[static_cast<size_t>(first)]) {
            first = seat;
        }
    }
    EXPECT_EQ(Board().CurentPlayer, first) << "the highest start die moves first, ties in seat order";
    EXPECT_TRUE(Board().PlayerNames[static_cast<size_t>(first)]->ActiveSelf());
}

TEST_F(BoardRoundTest, TheMiniGameResultsPayThePlacesAndOrderTheNextRound) {
    Seats(4, 0);
    // Blue's 3 points take first place. Red and Green tie on 1 and Red goes ahead by seat order,
    // leaving Yellow last. With 10, 8, 6 and 4 keys added to the stored 30, that makes 38, 40, 36
    // and 34 in seat order.
    StoreReturn(harness_.Store(), {1, 3, 1, 0}, 1);
    Open();
    EXPECT_TRUE(Board().WinMiniGamesCanvas->ActiveSelf());
    const int keys[] = {38, 40, 36, 34};
    const int places[] = {1, 0, 2, 3};
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(Pawn(seat).KeysCount, keys[seat]);
        EXPECT_EQ(Board().WinPlayers[static_cast<size_t>(seat)]->PlaceGiven, places[seat]);
        EXPECT_EQ(Pawn(seat).Bag->Total(), places[seat] < 2 ? 1 : 0) << "the first two places win a bonus";
    }
    EXPECT_TRUE(Cell(map_->chests[1].cell).IsReady) << "the chest is back on its place";
    harness_.StepSeconds(4.1f);
    EXPECT_FALSE(Board().WinMiniGamesCanvas->ActiveSelf());
    harness_.StepSeconds(2.1f);
    EXPECT_EQ(Board().CurentPlayer, 1) << "the winner of the mini-game moves first";
}

TEST_F(BoardRoundTest, StoredIndicesOutOfRangeGivePlaceZeroAndAFreeTrap) {
    // Chest places run from 0 to 2, so 7 falls back to 0. The trap is first stored with a bad
    // number and a real owner, and in the loop below with a good number and an owner who cannot
    // hold it, so each half is checked alone.
    StoreReturn(harness_.Store(), {0, 0, 0, 0}, 7);
    harness_.Store().SetInt("BoardHazard1", 99);
    harness_.Store().SetString("BoardHazard1Trap", "PlayerRed");
    Open();
    EXPECT_EQ(Board().ChestPos, 0);
    EXPECT_TRUE(Cell(map_->chests[0].cell).IsReady);
    EXPECT_FALSE(Board().Trap(0)->IsOwned());
    for (const char* owner : {"PlayerPurple", "PlayerGreen"}) {  // no pawn, a pawn not in play
        harness_.Store().SetInt("BoardHazard1", 2);
        harness_.Store().SetString("BoardHazard1Trap", owner);
        Open();
        EXPECT_FALSE(Board().Trap(0)->IsOwned()) << owner;
    }
}

// The launcher stores the whole board; the next visit of the board scene puts it back.
TEST_F(BoardRoundTest, TheBoardIsStoredBeforeTheMiniGameAndComesBackAsItWas) {
    Open();
    // Taken before HoldTurns, which clears the board's own reference to the launcher.
    const engine::ObjectRef launcher = Board().LoadMiniGame;
    HoldTurns();
    BoardPlayer& red = Pawn(0);
    // These values differ from the 30 keys, full health and no cups of a new game, so a board that
    // merely started afresh could not pass.
    red.KeysCount = 44;
    red.Health = 70.0f;
    red.CupCount = 1;
    red.GetTransform().SetPosition({map_->cells[3].at, 0.0f});
    Pawn(1).GetTransform().SetPosition({map_->cells[9].at, 0.0f});
    Board().Trap(0)->SetHazard(Pawn(1), Pawn(1).ColorCount);
    // The kind is drawn at random, so its slot is kept for the check after the return.
    const int bonusSlot = red.Bag->AddBonus();
    Board().InstansiateChest();

    // Activating the launcher starts the save, which is finished within the time stepped here.
    launcher->SetActive(true);
    harness_.StepSeconds(1.6f);
    EXPECT_EQ(harness_.Store().GetInt("BoardGame"), 1);
    for (const char* seat : {"Red", "Blue", "Green", "Yellow"}) {
        // Equal points make a draw, which seat order settles in Red's favour.
        harness_.Store().SetInt(std::string(seat) + "NewCount", 0);
    }
    Open();
    BoardPlayer& back = Pawn(0);
    EXPECT_EQ(back.KeysCount, 44 + 10) << "plus the first place of a drawn game";
    EXPECT_FLOAT_EQ(back.Health, 70.0f);
    EXPECT_EQ(back.CupCount, 1);
    EXPECT_EQ(back.CupsText->GetText(), "1") << "the corner shows the cups held";
    EXPECT_EQ(back.CurrentCell(), 3);
    EXPECT_EQ(Pawn(1).CurrentCell(), 9);
    EXPECT_EQ(Board().Trap(0)->KeyName, "PlayerBlue");
    // At least one rather than exactly one: first place also wins a random bonus, which may be of
    // the same kind.
    EXPECT_GE(back.Bag->BonusCount[static_cast<size_t>(bonusSlot)], 1);
    EXPECT_EQ(Board().ChestPos, Board().RandomChestCount);
    EXPECT_NE(Board().ActiveChest(), nullptr);
}

TEST_F(BoardRoundTest, TheCupTargetEndsTheGameWithItsRewardsAndTheRestartWipesTheBoard) {
    harness_.Store().SetInt("NeedCupCount", 1);
    harness_.Store().SetInt("ChestPos", 0);
    StoreReturn(harness_.Store(), {0, 0, 0, 0}, 0);
    Open();
    HoldTurns();
    BoardPlayer& blue = Pawn(1);
    blue.KeysCount = 60;
    blue.EnableCollider = true;
    // Blue first settles on cell 7, next to the chest, and is given its steps and leave to move
    // only then. The jump to cell 8 is thus taken as a step of a walk in progress, with steps in
    // hand.
    blue.GetTransform().SetPosition({map_->cells[7].at, 0.0f});
    harness_.StepSeconds(0.1f);
    blue.IsNewMove = false;
    blue.AddSteps(3);
    blue.IsCanMove = true;
    blue.GetTransform().SetPosition({map_->cells[8].at, 0.0f});
    harness_.StepSeconds(0.5f);
    EXPECT_EQ(blue.CupCount, 1);
    harness_.StepSeconds(3.9f);
    EXPECT_TRUE(Board().GameOverPanel->ActiveSelf());
    EXPECT_TRUE(Board().WinObject[1]->ActiveSelf());
    EXPECT_EQ(harness_.Store().GetInt("BlueScore"), 500);
    EXPECT_EQ(harness_.Store().GetInt("CompletedAdventure"), 1) << "counted before the backup is written";
    EXPECT_FLOAT_EQ(harness_.Store().GetFloat("CurPoints"), 75.0f);
    // The buttons come later than the panel, so the restart can be pressed only after the next
    // wait.
    EXPECT_FALSE(Board().GameOverButtons->ActiveSelf());
    harness_.StepSeconds(2.1f);
    ASSERT_TRUE(harness_.Press("BoardRestartButton"));
    harness_.Step(2);
    for (const std::string& key : shell::PauseScript::BoardKeys()) {
        // The cup target is left out because a new game stores one of its own as it opens.
        EXPECT_FALSE(harness_.Store().HasKey(key) && key != "NeedCupCount") << key;
    }
    EXPECT_EQ(harness_.LoadedScenes().back(), kScene);
    EXPECT_TRUE(Board().TutorialCanvas->ActiveSelf()) << "the same map, as a new game";
    // The count of finished games is not part of the board's state and outlives the wipe.
    EXPECT_EQ(harness_.Store().GetInt("CompletedAdventure"), 1);
}

TEST_F(BoardRoundTest, TheLauncherNeverDrawsATeamGame) {
    Open();
    for (int draw = 0; draw < 200; ++draw) {
        auto* launcher = Board().LoadMiniGame->GetComponent<BoardPlayMiniGame>();
        // Called directly to draw again at once. No time is stepped in the loop, so the draws
        // follow one another on the same open board.
        launcher->OnEnable();
        EXPECT_NE(launcher->LevelName, "Soccer");
        EXPECT_NE(launcher->LevelName, "Soccer2");
        EXPECT_NE(launcher->LevelName, "PieGame");
        // A drawn name must also belong to a registered scene, or the launcher would have nothing
        // to load.
        EXPECT_NE(harness_.Engine().Scenes().Find(launcher->LevelName), nullptr) << launcher->LevelName;
    }
}

}  // namespace
}  // namespace modes::testing
