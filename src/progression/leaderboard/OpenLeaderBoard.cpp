/*
 * Moves the view between the menu and the leaderboard by swapping two cameras. OpenBoard either
 * shows the no-connection canvas or schedules ShowBoard after kSwitchDelay, while BackToMainMenu
 * swaps back at once. Both directions move the shared background to the camera about to be shown.
 */
#include "progression/leaderboard/OpenLeaderBoard.h"

#include "progression/rewards/RewardShow.h"

namespace progression {

void OpenLeaderBoard::OpenBoard() {
    RewardShow::Play(Source, ButtonSound);
    if (IsNotConnection) {
        RewardShow::Show(NoConnectionCanvas, true);
        return;
    }
    // A second tap during the 0.2 second delay plays the sound again but does not schedule another
    // switch.
    if (!IsInvoking(&OpenLeaderBoard::ShowBoard)) {
        Invoke(&OpenLeaderBoard::ShowBoard, kSwitchDelay);
    }
}

void OpenLeaderBoard::ShowBoard() {
    if (BackgroundCanvas.IsValid() && BoardCamera.IsValid()) {
        const glm::vec3 at = BoardCamera->GetTransform().Position();
        BackgroundCanvas->GetTransform().SetPosition({at.x, at.y, 0.0f});
    }
    RewardShow::Show(MainCamera, false);
    RewardShow::Show(BoardCamera, true);
}

void OpenLeaderBoard::BackToMainMenu() {
    // Without this, a switch still pending from OpenBoard would bring the board back after the
    // return to the menu.
    CancelInvoke(&OpenLeaderBoard::ShowBoard);
    if (BackgroundCanvas.IsValid() && MainCamera.IsValid()) {
        const glm::vec3 at = MainCamera->GetTransform().Position();
        BackgroundCanvas->GetTransform().SetPosition({at.x, at.y, 0.0f});
    }
    RewardShow::Show(MainCamera, true);
    RewardShow::Show(BoardCamera, false);
    RewardShow::Play(Source, BackSound);
}

void OpenLeaderBoard::CloseConnectionCanvas() {
    RewardShow::Show(NoConnectionCanvas, false);
    RewardShow::Play(Source, BackSound);
}

}  // namespace progression
