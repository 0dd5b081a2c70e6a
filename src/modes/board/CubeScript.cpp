/*
 * Rolls a changing number until the seat stops it, then turns that number into steps for the pawn.
 * OnEnable readies a new roll, Update advances it and watches for a tap or the bot's wait, and
 * both ways of stopping end in Stop. IsClick freezes the roll from then until the next enable.
 */
#include "modes/board/CubeScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardKeysTextPrefabScript.h"
#include "modes/board/BoardPlayer.h"
#include "shell/seats/StickHeld.h"

namespace modes {

void CubeScript::Awake() {
    AIneedTime = engine::Random::Range(1.0f, 2.7f);
}

void CubeScript::OnEnable() {
    IsClick = false;
    ClickTimer = 0.0f;
    Roll.Shuffle();
    if (Source.IsValid()) {
        Source->SetVolume(0.0f);
    }
}

void CubeScript::Update() {
    if (IsClick) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // The sound fades in by 0.025 each time Advance returns true, reaching 0.4 after about 16 of
    // them.
    if (Roll.Advance(dt) && Source.IsValid() && Source->Volume() < 0.4f) {
        Source->SetVolume(Source->Volume() + 0.025f);
    }
    for (const auto& text : CountText) {
        if (text.IsValid()) {
            text->SetText(std::to_string(Roll.CubeCount));
        }
    }
    if (IsAiPlayer) {
        AITimer += dt;
        if (AITimer >= AIneedTime) {
            OpenCubeAI();
        }
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (shell::StickHeld(stick)) {
        ClickTimer += dt;
        return;
    }
    // Decided only on release: a hold of 0.1 s stops the die, while one of 0.3 s just clears the
    // timer.
    if (ClickTimer > 0.0f && ClickTimer < kTap) {
        OpenCube();
    }
    ClickTimer = 0.0f;
}

// This and OpenCubeAI each serve one kind of seat, so a call meant for a person cannot stop a
// bot's die.
void CubeScript::OpenCube() {
    if (!IsAiPlayer && !IsClick) {
        Stop();
    }
}

void CubeScript::OpenCubeAI() {
    if (IsAiPlayer && !IsClick) {
        Stop();
    }
}

void CubeScript::Stop() {
    // Set first, so a second call cannot add steps again and the number shown is the number
    // walked.
    IsClick = true;
    if (Source.IsValid()) {
        Source->SetVolume(0.0f);
    }
    glm::vec3 at(WorldSpot, 0.0f);
    if (const modes::BoardPlayer* pawn = BoardPlayer.Get()) {
        at = pawn->GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
    }
    if (ConfettiPrefab) {
        engine::Instantiate(ConfettiPrefab, at, glm::quat(1, 0, 0, 0));
    }
    if (TextPrefab) {
        engine::GameObject* number = engine::Instantiate(TextPrefab, at, glm::quat(1, 0, 0, 0));
        if (auto* label = number->GetComponent<BoardKeysTextPrefabScript>()) {
            if (label->KeysText.IsValid()) {
                label->KeysText->SetText(std::to_string(Roll.CubeCount));
            }
        }
    }
    if (modes::BoardGameController* board = BoardGameController.Get()) {
        board->DisableCube();
        board->DeactivateInventoryButtons();
    }
    if (modes::BoardPlayer* pawn = BoardPlayer.Get()) {
        // The steps are added before the pawn is allowed to move.
        pawn->AddSteps(Roll.CubeCount);
        pawn->IsCanMove = true;
    }
}

}  // namespace modes
