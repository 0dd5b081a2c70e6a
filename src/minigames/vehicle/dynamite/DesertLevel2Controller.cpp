/*
 * Runs the life of each dynamite: ActivateBomb picks a living holder and lights the fuse, RunFuse
 * burns it down every frame, and DestroyPlayer blows up whoever is recorded as holder. The players
 * write back into BombPlayerName and IsCanDestroy as they catch and throw, so the controller never
 * follows the flight itself. An explosion schedules the next handout, which closes the loop until
 * the game is over.
 */
#include "minigames/vehicle/dynamite/DesertLevel2Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "minigames/vehicle/dynamite/DesertPlayerLevel2.h"
#include "minigames/vehicle/dynamite/DynamiteTuning.h"
#include "shell/round/IRoundEndHook.h"
#include "shell/round/RunReport.h"
#include "shell/winners/SetCoinsInGame.h"

namespace minigames {

namespace {

DesertPlayerLevel2* ThrowerOf(const engine::ObjectRef& figure) {
    return figure.IsValid() ? figure->GetComponent<DesertPlayerLevel2>() : nullptr;
}

}  // namespace

void DesertLevel2Controller::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<DesertPlayerLevel2>()) {
        player->IsSMove = moving;
    }
}

void DesertLevel2Controller::OnStartGame() {
    ResetPlayerList();
    ActivateBomb();
}

// Gives each thrower a full copy of Players and then has it strike itself from that copy, so no
// one can throw at themselves.
void DesertLevel2Controller::ResetPlayerList() {
    for (const engine::ObjectRef& figure : Players) {
        if (DesertPlayerLevel2* player = ThrowerOf(figure)) {
            player->TargetObjects = Players;
            player->RemoveMyTransform();
        }
    }
}

void DesertLevel2Controller::ActivateBomb() {
    // The explosion that ended the round leaves no dynamite to hand out.
    if (!IsStart || IsGameOver) {
        return;
    }
    // Players may still hold figures that are gone or out, so the draw is made from the living
    // only.
    std::vector<DesertPlayerLevel2*> alive;
    for (const engine::ObjectRef& figure : Players) {
        if (DesertPlayerLevel2* player = ThrowerOf(figure); player != nullptr && !player->IsOut()) {
            alive.push_back(player);
        }
    }
    if (alive.empty()) {
        return;
    }
    DesertPlayerLevel2* holder =
        alive[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alive.size())))];
    // Each dynamite starts with a full fuse and the base pitch, because the ticks of the last one
    // have raised it.
    BombTimer = kDynamite.fuse;
    if (Source.IsValid()) {
        Source->SetPitch(kDynamite.fusePitch);
    }
    // BombActivate is true between an explosion and the next handout; clearing it lets RunFuse
    // burn again.
    BombActivate = false;
    BombSoundTimer = 0.0f;
    holder->ControllerDinamite();
}

void DesertLevel2Controller::OnRoundUpdate() {
    RunFuse();
    if (engine::Text* text = FuseText.Get()) {
        const bool burning = !BombActivate && !BombPlayerName.empty();
        // Rounding up keeps the display above zero while time is left: 9.2 shows 10 and 0.3 shows
        // 1. An expired fuse in flight shows 0, since the timer is clamped.
        text->SetText(burning ? std::to_string(static_cast<int>(std::ceil(std::max(BombTimer, 0.0f)))) : "-");
    }
}

void DesertLevel2Controller::RunFuse() {
    if (BombActivate) {
        return;
    }
    if (BombTimer > 0.0f) {
        const float dt = engine::Time::DeltaTime();
        BombTimer -= dt;
        BombSoundTimer += dt;
        if (BombSoundTimer >= kDynamite.tickEvery) {
            if (Source.IsValid()) {
                // Every tick raises the pitch one step, up to 3, so the ticking climbs as the fuse
                // burns.
                Source->SetPitch(std::min(Source->Pitch() + kDynamite.tickPitchStep, 3.0f));
                if (BombTimerSound) {
                    Source->PlayOneShot(BombTimerSound);
                }
            }
            BombSoundTimer = 0.0f;
        }
    }
    if (BombTimer <= 0.0f) {
        // Every frame until the dynamite is in someone's hands.
        DestroyPlayer();
    }
}

void DesertLevel2Controller::DestroyPlayer() {
    // While the dynamite is in the air this returns and BombTimer stays at or below zero, so
    // RunFuse asks again each frame and the next catch sets it off.
    if (!IsCanDestroy) {
        return;
    }
    // Set before anything explodes, this stops RunFuse from coming back here until ActivateBomb
    // lights a new fuse.
    BombActivate = true;
    for (const engine::ObjectRef& figure : Players) {
        if (figure.IsValid() && figure->Name() == BombPlayerName) {
            if (DesertPlayerLevel2* player = ThrowerOf(figure)) {
                player->DestroyPlayer();
            }
        }
    }
    Invoke(&DesertLevel2Controller::ActivateBomb, kDynamite.nextDynamiteAfter);
}

void DesertLevel2Controller::PlayerOut(const std::string& name) {
    AddName(name);
    // Until this refresh the other players' lists can still contain the one who exploded;
    // PlayerButton filters them again before it picks a target.
    Invoke(&DesertLevel2Controller::ResetPlayerList, kDynamite.listRefreshAfter);
}

void DesertLevel2Controller::OnGameOver() {
    const bool winner = !IsTie && ListNumber >= 1;
    // A tie pays nothing, and GetCoins keeps a repeated call from creating a second award.
    if (winner && !GetCoins && CoinsPrefab) {
        const glm::vec3 at = GetTransform().Position();
        coinsAward_ = engine::Instantiate(CoinsPrefab, {at.x, at.y, 0.0f}, GetTransform().Rotation());
        GetCoins = true;
        // The award draws its amount when it starts, in the next frame.
        Invoke(&DesertLevel2Controller::ReportCoins, 0.1f);
    }
}

void DesertLevel2Controller::ReportCoins() {
    if (auto* award = coinsAward_.IsValid() ? coinsAward_->GetComponent<shell::SetCoinsInGame>() : nullptr) {
        shell::RunReport::AddToOutcome("coins", award->CoinsValue);
    }
}

void DesertLevel2Controller::EndSequence() {
    switch (engine::Settings::GetInt("IsCups")) {
        case 1:
        case 3:
            Invoke(&DesertLevel2Controller::GetCount, kDynamite.nextSceneAfter);
            break;
        case 2:
            Invoke(&DesertLevel2Controller::GetAdventure, kDynamite.nextSceneAfter);
            break;
        default:
            // The quick game, and a mode number that is none of the modes.
            Invoke(&RoundController::GetButtons, kDynamite.buttonsAfter);
            break;
    }
    // The hook is called in every mode, right after the follow-up is scheduled and without waiting
    // for it.
    if (SA.IsValid()) {
        if (auto* hook = SA->GetComponent<shell::IRoundEndHook>()) {
            hook->ShowInter();
        }
    }
}

void DesertLevel2Controller::GetCount() {
    engine::SceneManager::LoadScene("TournamentScene");
}

void DesertLevel2Controller::GetAdventure() {
    const int map = engine::Settings::GetInt("AdventureMap");
    if (map != 1 && map != 2) {
        engine::Log::Warning("\"AdventureMap\" is " + std::to_string(map) +
                             ", not a board (1 or 2); the round goes back to the first board");
    }
    // Only 2 leads to the second board; 1 and any unexpected number load the first.
    engine::SceneManager::LoadScene(map == 2 ? "BoardGame2" : "BoardGame");
}

}  // namespace minigames
