/*
 * Carries one teleport from aiming to clean-up. Update moves the marker and refreshes Puck until a
 * tap finds both pawns, then Tap clears IsCanMove and the rest runs on timed calls:
 * TeleportAnimation, TeleportThePlayers, CloseTeleprt and NextPlayer, each scheduling the next. A
 * shielded target skips straight to NextPlayer. Player and Puck are looked up again at each stage,
 * as either pawn may vanish during the waits. NextPlayer destroys the marker, so it has to come
 * last.
 */
#include "modes/board/PortalTargetScript.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BoardPlayerBonus.h"
#include "modes/board/CamMove.h"
#include "shell/seats/StickHeld.h"

namespace modes {

namespace {

// Gives null both when the object is gone and when it has no BoardPlayer, so callers need a single
// check.
BoardPlayer* PawnOf(const engine::ObjectRef& object) {
    engine::GameObject* found = object.Get();
    return found != nullptr ? found->GetComponent<BoardPlayer>() : nullptr;
}

modes::CamMove* BoardCamera() {
    const BoardGameController* board = BoardGameController::Instance.Get();
    return board != nullptr ? board->CamMove.Get() : nullptr;
}

}  // namespace

BoardPlayer* PortalTargetScript::User() const {
    return PawnOf(Player);
}

BoardPlayer* PortalTargetScript::Other() const {
    return PawnOf(Puck);
}

// The zoom taken here is undone by ZoomBack in NextPlayer.
void PortalTargetScript::Start() {
    if (modes::CamMove* camera = BoardCamera()) {
        camera->ChangeZoom();
    }
}

void PortalTargetScript::Update() {
    const float dt = engine::Time::DeltaTime();
    // This stands above the IsCanMove test because Tap has already cleared that flag when the
    // shrinking starts. Each frame closes part of the gap to scale 0.2: at 60 frames a second 8 *
    // dt is about 0.13. The cap at 1 stops a frame longer than 0.125 s from overshooting.
    if (shrinking_) {
        for (BoardPlayer* pawn : {User(), Other()}) {
            if (pawn != nullptr) {
                pawn->GetTransform().SetLocalScale(
                    glm::mix(pawn->GetTransform().LocalScale(), glm::vec3(0.2f), std::min(8.0f * dt, 1.0f)));
            }
        }
    }
    if (!IsCanMove) {
        return;
    }
    FindPuck();
    if (MySprite.IsValid()) {
        MySprite->SetColor(Puck.IsValid() ? GreenColor : RedColor);
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    // One stick serves for steering and tapping, told apart by how long it is held. The marker
    // stays put until the hold exceeds kTap, so a tap does not shift it off its target.
    if (shell::StickHeld(stick)) {
        ClickTimer += dt;
        if (ClickTimer > BoardPlayer::kTap) {
            glm::vec2 at = glm::vec2(GetTransform().Position()) + stick * MoveSpeed * dt;
            if (const BoardGameController* board = BoardGameController::Instance.Get()) {
                // Keeps the marker within the board's area; with no board it moves unbounded.
                at = glm::clamp(at, board->AreaMin(), board->AreaMax());
            }
            GetTransform().SetPosition({at, 0.0f});
        }
        return;
    }
    // The stick is at rest here. A timer above zero means it was held on an earlier frame, without
    // which an idle stick would tap on each frame; a hold longer than kTap was a move and just
    // resets.
    if (ClickTimer > 0.0f && ClickTimer <= BoardPlayer::kTap) {
        Tap();
    }
    ClickTimer = 0.0f;
}

void PortalTargetScript::FindPuck() {
    const BoardGameController* board = BoardGameController::Instance.Get();
    if (board == nullptr) {
        return;
    }
    const glm::vec2 at(GetTransform().Position());
    bool anyInRange = false;
    engine::GameObject* nearest = nullptr;
    float best = 0.0f;
    for (BoardPlayer* pawn : board->Pawns()) {
        engine::GameObject& other = pawn->GetGameObject();
        const float distance = glm::distance(glm::vec2(other.GetTransform().Position()), at);
        // A pawn exactly at checkRadius still counts. With others at 0.5 and 0.7 and a radius of
        // 0.8, the one at 0.5 is taken; on a tie the earlier in the list stays.
        if (!other.ActiveInHierarchy() || distance > checkRadius) {
            continue;
        }
        anyInRange = true;
        // The user's pawn is recognised by sharing its name with the marker's own object, not by
        // comparing with Player.
        if (other.Name() != GetGameObject().Name() && (nearest == nullptr || distance < best)) {
            nearest = &other;
            best = distance;
        }
    }
    // Only the user's own pawn in reach keeps the target it had.
    if (nearest != nullptr || !anyInRange) {
        Puck = nearest;
    }
}

void PortalTargetScript::Tap() {
    BoardPlayer* other = Other();
    BoardPlayer* user = User();
    // IsCanMove stays true on this path, so the player can steer on and tap again.
    if (other == nullptr || user == nullptr) {
        Play(NegativeSound);
        return;
    }
    Hide();
    IsCanMove = false;
    if (other->IsShield) {
        Play(RemoveKeys);
        if (other->Bonuses.IsValid()) {
            other->Bonuses->DeactivateShield();
        }
        if (BoardGameController* board = BoardGameController::Instance.Get()) {
            board->DeactivateJoystick();
        }
        Invoke(&PortalTargetScript::NextPlayer, kToEnd);
        return;
    }
    // Both portals open where the pawns stand now, ahead of the swap, so each pawn later arrives
    // at a portal.
    for (const BoardPlayer* pawn : {user, other}) {
        if (PortalPrefab) {
            engine::Instantiate(PortalPrefab, pawn->GetTransform().Position(),
                                pawn->GetTransform().Rotation());
        }
    }
    Play(StartSound);
    Invoke(&PortalTargetScript::TeleportAnimation, kToAnimation);
}

void PortalTargetScript::Hide() {
    if (MySprite.IsValid()) {
        MySprite->GetGameObject().SetActive(false);
    }
}

void PortalTargetScript::TeleportAnimation() {
    if (BoardGameController* board = BoardGameController::Instance.Get()) {
        board->DeactivateJoystick();
    }
    shrinking_ = true;
    for (BoardPlayer* pawn : {User(), Other()}) {
        if (pawn != nullptr) {
            pawn->RestoreSize();
            pawn->IsTeleport = true;
        }
    }
    Play(MoveSound);
    Invoke(&PortalTargetScript::TeleportThePlayers, kToSwap);
}

// If a pawn has gone during the wait the swap is dropped, but the chain goes on, since the turn
// would otherwise never reach NextPlayer.
void PortalTargetScript::TeleportThePlayers() {
    shrinking_ = false;
    BoardPlayer* user = User();
    BoardPlayer* other = Other();
    if (user == nullptr || other == nullptr) {
        Invoke(&PortalTargetScript::CloseTeleprt, kToClose);
        return;
    }
    for (const BoardPlayer* pawn : {user, other}) {
        if (HitEffect) {
            engine::Instantiate(HitEffect, pawn->GetTransform().Position(), glm::quat(1, 0, 0, 0));
        }
    }
    // The user's position is saved first because the next line overwrites it.
    const glm::vec3 userAt = user->GetTransform().Position();
    user->GetTransform().SetPosition(other->GetTransform().Position());
    other->GetTransform().SetPosition(userAt);
    Invoke(&PortalTargetScript::CloseTeleprt, kToClose);
}

void PortalTargetScript::CloseTeleprt() {
    Play(CloseSound);
    Invoke(&PortalTargetScript::NextPlayer, kToEnd);
}

// Ends both paths: 1.5 s after the tap for a shield, and 1.5 + 0.55 + 1.0 + 1.5 = 4.55 s after it
// for a full swap.
void PortalTargetScript::NextPlayer() {
    if (modes::CamMove* camera = BoardCamera()) {
        camera->ZoomBack();
    }
    if (BoardPlayer* user = User()) {
        user->IsTeleport = false;
        user->StandPlayer();
    }
    if (BoardPlayer* other = Other()) {
        other->IsTeleport = false;
    }
    engine::Destroy(&GetGameObject());
}

// Drops a stage still waiting if the marker is destroyed before its chain has finished.
void PortalTargetScript::OnDestroy() {
    CancelInvoke();
}

void PortalTargetScript::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

}  // namespace modes
