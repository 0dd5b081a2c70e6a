/*
 * Flies the plane in a straight line over targetPos, drops bombs near it and then ends the attack.
 * Start fixes the heading and schedules the end after LifeTime, which covers a plane that never
 * drops its last bomb; Update moves it and schedules an earlier end after the sixth. Either way
 * ReturnZoom runs once, guarded by done_.
 */
#include "modes/board/BoardPlaneScript.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayerBonus.h"
#include "modes/board/CamMove.h"

namespace modes {

void BoardPlaneScript::Start() {
    Invoke(&BoardPlaneScript::ReturnZoom, LifeTime);
    const glm::vec2 away = glm::vec2(GetTransform().Position()) - targetPos;
    if (glm::length(away) > 0.001f) {
        // Turns the local up axis, which Update flies along, towards the target. From 5 units left
        // of it, away is (-5, 0), the angle is -90 degrees and up points right.
        GetTransform().SetRotation(glm::angleAxis(std::atan2(away.x, -away.y), glm::vec3(0, 0, 1)));
    }
}

void BoardPlaneScript::Update() {
    if (done_) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const glm::vec3 up = GetTransform().Rotation() * glm::vec3(0, 1, 0);
    GetTransform().SetPosition(GetTransform().Position() + up * ForcePower * dt);
    if (glm::distance(glm::vec2(GetTransform().Position()), targetPos) > kDropReach || BombCount >= kBombs) {
        return;
    }
    // Time counts only within reach. Six drops take 0.9 s, while crossing the 16 units at speed 15
    // takes about 1.07 s, so a slower drop rate could lose bombs.
    BombSpawnTimer += dt;
    if (BombSpawnTimer < kDropEvery) {
        return;
    }
    if (BombPrefab) {
        engine::Instantiate(BombPrefab, GetTransform().Position(), GetTransform().Rotation())
            ->SetName(GetGameObject().Name());
    }
    BombSpawnTimer = 0.0f;
    ++BombCount;
    if (BombCount == kBombs) {
        Invoke(&BoardPlaneScript::ReturnZoom, kAfterLastBomb);
    }
}

void BoardPlaneScript::ReturnZoom() {
    // The first of the two scheduled ends ends the attack.
    if (done_) {
        return;
    }
    done_ = true;
    CancelInvoke();
    if (const BoardGameController* board = BoardGameController::Instance.Get()) {
        if (modes::CamMove* camera = board->CamMove.Get()) {
            camera->ZoomBack();
        }
    }
    if (engine::GameObject* pawn = Player.Get()) {
        if (auto* bonus = pawn->GetComponent<BoardPlayerBonus>()) {
            bonus->DeactivateAirBomb();
        }
    }
    engine::Destroy(&GetGameObject());
}

void BoardPlaneScript::OnDestroy() {
    CancelInvoke();
}

}  // namespace modes
