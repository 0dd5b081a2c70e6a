/*
 * Rolls a seat's die until it is stopped, then hands the value to the board. Update advances the
 * roll and decides when to stop, by timer for a bot or by stick tap for a person. Both ways meet
 * in Stop, which sets IsClick and so freezes the value.
 */
#include "modes/board/StartCubeScript.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "modes/board/BoardGameController.h"
#include "shell/seats/StickHeld.h"

namespace modes {

void StartCubeScript::Start() {
    // A random wait for each die keeps the bots from stopping together.
    NeedTimer = engine::Random::Range(1.0f, 2.7f);
    IsClick = false;
    Roll.Shuffle();
}

void StartCubeScript::Update() {
    if (IsClick) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    Roll.Advance(dt);
    for (const auto& text : CountText) {
        if (text.IsValid()) {
            text->SetText(std::to_string(Roll.CubeCount));
        }
    }
    if (IsAiPlayer) {
        AItimer += dt;
        if (AItimer >= NeedTimer) {
            GetAiplayerCount();
            AItimer = 0.0f;
        }
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (shell::StickHeld(stick)) {
        ClickTimer += dt;
        return;
    }
    // Acts on release: a hold of kTap or longer is discarded, and zero means the stick was not
    // held.
    if (ClickTimer > 0.0f && ClickTimer < kTap) {
        OpenCube();
    }
    ClickTimer = 0.0f;
}

void StartCubeScript::OpenCube() {
    // Ignores a press on a bot's die or on one already stopped, so a seat reports once.
    if (!IsAiPlayer && !IsClick) {
        Stop();
    }
}

void StartCubeScript::GetAiplayerCount() {
    if (IsAiPlayer && !IsClick) {
        Stop();
    }
}

void StartCubeScript::Stop() {
    IsClick = true;
    if (Source.IsValid() && PowerUpSound) {
        Source->PlayOneShot(PowerUpSound);
    }
    engine::SetActive(MyCube, false);
    engine::SetActive(CountObject, true);
    if (CountObjectText.IsValid()) {
        CountObjectText->SetText(std::to_string(Roll.CubeCount));
    }
    if (modes::BoardGameController* board = BoardGameController.Get()) {
        // PlayerNum must be a valid index into ColorCount. The value is stored before the board is
        // told that this die is done.
        board->ColorCount[static_cast<size_t>(PlayerNum)] = Roll.CubeCount;
        board->AddStartCount();
    }
}

}  // namespace modes
