/*
 * Drives the car from the seat's stick in fixed steps and tells a tap from a hold by timing how
 * long the stick stays out. ClickTimer grows while it is held; past BoardPlayer::kTap the car
 * moves, turns and sounds its engine. On release the timer decides between ending the driver's
 * bonus time and stopping the engine, and is then cleared.
 */
#include "modes/board/BombCarScript.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BoardPlayerBonus.h"
#include "shell/seats/StickHeld.h"

namespace modes {

void BombCarScript::Start() {
    if (Source.IsValid()) {
        Source->SetClip(CarEngine);
        Source->SetLoop(true);
    }
}

void BombCarScript::FixedUpdate() {
    const float dt = engine::Time::FixedDeltaTime();
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (shell::StickHeld(stick)) {
        ClickTimer += dt;
        // The car stays still until the hold is too long for a tap, so a tap never nudges it.
        if (ClickTimer <= modes::BoardPlayer::kTap) {
            return;
        }
        glm::vec2 at = glm::vec2(GetTransform().Position()) + stick * MoveSpeed * dt;
        if (const BoardGameController* board = BoardGameController::Instance.Get()) {
            at = glm::clamp(at, board->AreaMin(), board->AreaMax());
        }
        GetTransform().SetPosition({at, 0.0f});
        // IsMove lets the engine sound start only on the first moving step, not restart on each
        // one.
        if (!IsMove && Source.IsValid()) {
            Source->Play();
        }
        IsMove = true;
        // Zero degrees faces +y and angles grow anticlockwise: stick right (1, 0) gives atan2(-1,
        // 0) = -90.
        RotationAngle = glm::degrees(std::atan2(-stick.x, stick.y));
        const glm::quat toward = glm::angleAxis(glm::radians(RotationAngle), glm::vec3(0, 0, 1));
        GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), toward, std::min(dt * 10.0f, 1.0f)));
        return;
    }
    if (ClickTimer > 0.0f && ClickTimer < modes::BoardPlayer::kTap) {
        if (BoardPlayerBonus* driver = BoardPlayer.Get()) {
            driver->BonusTime = 0.0f;
        }
    } else if (ClickTimer > modes::BoardPlayer::kTap) {
        StopEngine();
    }
    ClickTimer = 0.0f;
}

void BombCarScript::StopEngine() {
    IsMove = false;
    if (Source.IsValid()) {
        Source->Stop();
    }
}

void BombCarScript::OnDestroy() {
    CancelInvoke();
}

}  // namespace modes
