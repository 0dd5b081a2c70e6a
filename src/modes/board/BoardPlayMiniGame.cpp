/*
 * Picks a random board mini-game whenever its panel is enabled, shows it and loads it after two
 * delays in a row. OnEnable resets both timers, Update runs them, and PlayTimer links them by
 * saving first and then setting Isload.
 */
#include "modes/board/BoardPlayMiniGame.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"
#include "modes/tournament/MiniGameSceneTable.h"
#include "shell/menu/MenuGame.h"

namespace modes {

void BoardPlayMiniGame::OnEnable() {
    LevelNum = engine::Random::Range(0, MiniGameSceneTable::kBoardRows);
    LevelName = MiniGameSceneTable::ResolveBoard(LevelNum);
    // A scene without a menu entry still plays: the title falls back to the scene name and the
    // picture stays unchanged.
    const shell::MenuGame* game = shell::FindMenuGameByScene(LevelName);
    if (LevelImg.IsValid() && game != nullptr) {
        LevelImg->SetSprite(game->icon);
    }
    if (LevelTitle.IsValid()) {
        LevelTitle->SetText(game != nullptr ? game->LocalTitle() : LevelName);
    }
    IsPlayTimer = true;
    PlayTime = 0.0f;
    Isload = false;
    LoadTimer = 0.0f;
}

void BoardPlayMiniGame::Update() {
    const float dt = engine::Time::DeltaTime();
    if (IsPlayTimer) {
        PlayTime += dt;
        if (PlayTime >= kSaveAfter) {
            IsPlayTimer = false;
            PlayTimer();
        }
    }
    if (Isload) {
        LoadTimer += dt;
        if (LoadTimer >= kLoadAfter) {
            Isload = false;
            LoadScene();
        }
    }
}

// The pawns' keys and the setting must be stored before LoadScene replaces the board.
void BoardPlayMiniGame::PlayTimer() {
    if (const modes::BoardGameController* board = BoardGameController.Get()) {
        for (BoardPlayer* pawn : board->Pawns()) {
            pawn->SetMyKeys();
        }
    }
    engine::Settings::SetInt("BoardGame", 1);
    Isload = true;
}

void BoardPlayMiniGame::LoadScene() {
    engine::SceneManager::LoadScene(LevelName);
}

}  // namespace modes
