/*
 * Applies a blast once, in Start, to the pawns standing within Radius at that moment.
 */
#include "modes/board/BoardBlastArea.h"

#include "engine/core/GameObject.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"

namespace modes {

void BoardBlastArea::Start() {
    const BoardGameController* board = BoardGameController::Instance.Get();
    if (board == nullptr) {
        return;
    }
    const glm::vec2 at(GetTransform().Position());
    for (BoardPlayer* pawn : board->Pawns()) {
        // Distance is measured in x and y only, and a pawn exactly at Radius is still hit. Pawns
        // inactive in the hierarchy are skipped.
        if (pawn->GetGameObject().Name() == GetGameObject().Name() ||
            !pawn->GetGameObject().ActiveInHierarchy() ||
            glm::distance(glm::vec2(pawn->GetTransform().Position()), at) > Radius) {
            continue;
        }
        pawn->HitByAttack();
    }
}

}  // namespace modes
