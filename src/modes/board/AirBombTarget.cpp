/*
 * Steers a mark over the board with one stick and turns a short push of that stick into a plane
 * sent at the mark. Start collects the launch points, Update sorts pushes into moves and taps by
 * their length, and CallPlane passes position, name and player to the plane before removing the
 * mark. ClickTimer carries the length of the current push between frames.
 */
#include "modes/board/AirBombTarget.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlaneScript.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/CamMove.h"
#include "shell/seats/StickHeld.h"

namespace modes {

void AirBombTarget::Start() {
    for (engine::GameObject* point : engine::GameObject::FindGameObjectsWithTag("Spawnpoint")) {
        SpawnPoints.emplace_back(point);
    }
    for (const auto& sprite : MySprites) {
        if (sprite.IsValid()) {
            sprite->SetColor(engine::Color::White().WithAlpha(0.5f));
        }
    }
    if (const BoardGameController* board = BoardGameController::Instance.Get()) {
        if (modes::CamMove* camera = board->CamMove.Get()) {
            camera->ChangeZoomPlane();
        }
    }
}

void AirBombTarget::Update() {
    const float dt = engine::Time::DeltaTime();
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (shell::StickHeld(stick)) {
        ClickTimer += dt;
        // The mark stays put until the push outlasts kTap, so a tap bombs the spot it rested on.
        // Full tilt then moves MoveSpeed * dt, or 5 * 0.02 = 0.1 units in a 20 ms frame.
        if (ClickTimer > BoardPlayer::kTap) {
            glm::vec2 at = glm::vec2(GetTransform().Position()) + stick * MoveSpeed * dt;
            if (const BoardGameController* board = BoardGameController::Instance.Get()) {
                at = glm::clamp(at, board->AreaMin(), board->AreaMax());
            }
            GetTransform().SetPosition({at, 0.0f});
        }
        return;
    }
    // Reached only with the stick at rest, so a tap fires on release; a longer push just clears
    // the timer.
    if (ClickTimer > 0.0f && ClickTimer <= BoardPlayer::kTap) {
        CallPlane();
        return;
    }
    ClickTimer = 0.0f;
}

void AirBombTarget::CallPlane() {
    ClickTimer = 0.0f;
    // Start point 12 units below the mark, kept when there are no spawn points or the picked one
    // is gone.
    glm::vec3 from = GetTransform().Position() + glm::vec3(0, -12, 0);
    if (!SpawnPoints.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(SpawnPoints.size()));
        if (const engine::GameObject* point = SpawnPoints[static_cast<size_t>(pick)].Get()) {
            from = point->GetTransform().Position();
        }
    }
    if (PlanePrefab) {
        engine::GameObject* plane = engine::Instantiate(PlanePrefab, from, GetTransform().Rotation());
        // BoardBlastArea spares a pawn by name, so the plane takes over the name carried by the
        // mark.
        plane->SetName(GetGameObject().Name());
        if (auto* script = plane->GetComponent<BoardPlaneScript>()) {
            script->targetPos = glm::vec2(GetTransform().Position());
            script->Player = Player;
        }
    }
    engine::Destroy(&GetGameObject());
}

void AirBombTarget::OnDestroy() {
    CancelInvoke();
}

}  // namespace modes
