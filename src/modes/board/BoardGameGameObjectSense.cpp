/*
 * Points Puck at the nearest other active pawn within checkRadius, measured in x and y only, or
 * clears it when none is in reach. Positions are compared by squared distance, so the default
 * radius of 7 becomes a limit of 49.
 */
#include "modes/board/BoardGameGameObjectSense.h"

#include "engine/core/Time.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"

namespace modes {

void BoardGameGameObjectSense::FixedUpdate() {
    if (interval > 0 && engine::Time::FrameCount() % interval != 0) {
        return;
    }
    const BoardGameController* board = BoardGameController::Instance.Get();
    if (board == nullptr) {
        return;
    }
    const glm::vec2 at(GetTransform().Position());
    engine::GameObject* nearest = nullptr;
    float best = checkRadius * checkRadius;
    for (BoardPlayer* pawn : board->Pawns()) {
        engine::GameObject& other = pawn->GetGameObject();
        if (&other == &GetGameObject() || !other.ActiveInHierarchy()) {
            continue;
        }
        const glm::vec2 away = glm::vec2(other.GetTransform().Position()) - at;
        const float distance = glm::dot(away, away);
        // The second test admits a first pawn exactly on the radius; later ties keep the earlier
        // seat.
        if (distance < best || (nearest == nullptr && distance <= best)) {
            best = distance;
            nearest = &other;
        }
    }
    Puck = nearest;
}

}  // namespace modes
