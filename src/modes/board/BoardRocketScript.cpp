/*
 * Drives the launcher's rocket: each fixed step moves it along its right axis and then tests for a
 * hit by distance and by map lookup. Start must run first, since it arms the lifetime timer and
 * notes the trap cell under the muzzle. A hit goes through Burst, which leaves the effects and
 * then removes the rocket, while the timer calls RemoveBullet directly, so a rocket that runs out
 * of time leaves no blast.
 */
#include "modes/board/BoardRocketScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "modes/board/BoardCircleScript.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"

namespace modes {

namespace {

// The trap cell under the point, or -1.
int TrapCellAt(const BoardGameController& board, glm::vec2 at) {
    const int cell = board.Map().CellAt(at);
    return cell >= 0 && board.Map().cells[static_cast<size_t>(cell)].tag == "Ball" ? cell : -1;
}

}  // namespace

void BoardRocketScript::Start() {
    Invoke(&BoardRocketScript::RemoveBullet, LifeTime);
    if (const BoardGameController* board = BoardGameController::Instance.Get()) {
        startTrapCell_ = TrapCellAt(*board, glm::vec2(GetTransform().Position()));
    }
    started_ = true;
}

void BoardRocketScript::FixedUpdate() {
    const BoardGameController* board = BoardGameController::Instance.Get();
    if (!started_ || board == nullptr) {
        return;
    }
    const glm::vec3 ahead = GetTransform().Rotation() * glm::vec3(1, 0, 0);
    GetTransform().SetPosition(GetTransform().Position() +
                               ahead * ForcePower * engine::Time::FixedDeltaTime());
    const glm::vec2 at(GetTransform().Position());
    for (BoardPlayer* pawn : board->Pawns()) {
        if (pawn->GetGameObject().Name() != GetGameObject().Name() &&
            pawn->GetGameObject().ActiveInHierarchy() &&
            glm::distance(glm::vec2(pawn->GetTransform().Position()), at) <= Reach) {
            pawn->HitByRocket(at);
            Burst();
            // Returning here keeps one rocket from hitting a second pawn, or bursting again on a
            // trap, in the same step.
            return;
        }
    }
    const int trap = TrapCellAt(*board, at);
    // Over its starting trap the two values are equal and nothing happens. Once the rocket leaves
    // that cell the memory drops to -1, so any trap it meets later, even the same one, bursts it.
    if (trap != startTrapCell_) {
        startTrapCell_ = -1;
        if (trap >= 0) {
            Burst();
        }
    }
}

void BoardRocketScript::Burst() {
    const glm::vec3 at = GetTransform().Position();
    if (ExplosionPrefab) {
        engine::Instantiate(ExplosionPrefab, at, glm::quat(1, 0, 0, 0))->SetName(GetGameObject().Name());
    }
    if (HolePrefab) {
        engine::Instantiate(HolePrefab, at, GetTransform().Rotation());
    }
    RemoveBullet();
}

void BoardRocketScript::RemoveBullet() {
    started_ = false;
    engine::Destroy(&GetGameObject());
}

void BoardRocketScript::OnDestroy() {
    CancelInvoke();
}

}  // namespace modes
