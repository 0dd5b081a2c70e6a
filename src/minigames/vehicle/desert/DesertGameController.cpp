/*
 * Runs the fuse of the hot-potato round, or switches on the stone spawners of the snow round.
 * SpawnWaves sets the fuse and picks a carrier, whose DynamiteOn reports its name back; RunFuse
 * counts down, and DestroyPlayer puts out the figure of that name and schedules SpawnWaves again.
 * A pass changes BombPlayerName but not BombTimer, so the fuse burns on.
 */
#include "minigames/vehicle/desert/DesertGameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/desert/DesertPlayer.h"
#include "minigames/vehicle/desert/DesertTuning.h"

namespace minigames {

void DesertGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<DesertPlayer>()) {
        player->IsSMove = moving;
    }
}

void DesertGameController::OnStartSignal() {
    if (IsSnowGame) {
        engine::SetActive(SimpleStoneSpawner, true);
    }
}

void DesertGameController::OnStartGame() {
    if (!IsSnowGame) {
        Invoke(&DesertGameController::SpawnWaves, kDesert.firstDynamiteAfter);
    }
}

void DesertGameController::SpawnWaves() {
    // The explosion that ended the round leaves no dynamite to hand out.
    if (!IsStart || IsGameOver) {
        return;
    }
    std::vector<DesertPlayer*> alive;
    for (const engine::ObjectRef& figure : Players) {
        if (auto* player = figure.IsValid() ? figure->GetComponent<DesertPlayer>() : nullptr;
            player != nullptr && !player->IsOut()) {
            alive.push_back(player);
        }
    }
    if (alive.empty()) {
        return;
    }
    BombTimer = kDesert.fuse;
    // Range leaves out its upper bound, so the index stays below size(); the empty check above
    // keeps it from drawing out of nothing.
    alive[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alive.size())))]->DynamiteOn();
    if (Source.IsValid()) {
        Source->SetPitch(1.0f);
        Source->SetVolume(kDesert.fuseVolume);
    }
    BombActivate = false;
    BombSoundTimer = 0.0f;
}

void DesertGameController::OnRoundUpdate() {
    if (IsSnowGame) {
        return;
    }
    RunFuse();
    if (engine::Text* text = FuseText.Get()) {
        const bool burning = !BombActivate && !BombPlayerName.empty();
        // Rounds up, so 10.5 shows as 11 and 0.2 still shows as 1.
        text->SetText(burning ? std::to_string(static_cast<int>(std::ceil(std::max(BombTimer, 0.0f)))) : "-");
    }
}

void DesertGameController::RunFuse() {
    // BombPlayerName is empty until the first dynamite; without that test the timer, still at 0,
    // would go off at once.
    if (BombActivate || BombPlayerName.empty()) {
        return;
    }
    if (BombTimer > 0.0f) {
        const float dt = engine::Time::DeltaTime();
        BombTimer -= dt;
        BombSoundTimer += dt;
        if (BombSoundTimer >= kDesert.tickEvery) {
            if (Source.IsValid()) {
                // The pitch climbs with each tick until SpawnWaves sets it back to 1.
                Source->SetPitch(Source->Pitch() + kDesert.tickPitchStep);
                if (BombTimerSound) {
                    Source->PlayOneShot(BombTimerSound);
                }
            }
            BombSoundTimer = 0.0f;
        }
    }
    if (BombTimer <= 0.0f) {
        // Set before the carrier goes and cleared by the next SpawnWaves, so one fuse goes off
        // once.
        BombActivate = true;
        DestroyPlayer();
    }
}

void DesertGameController::DestroyPlayer() {
    for (const engine::ObjectRef& figure : Players) {
        if (figure.IsValid() && figure->Name() == BombPlayerName) {
            if (auto* player = figure->GetComponent<DesertPlayer>()) {
                player->DestroyPlayer();
            }
            Invoke(&DesertGameController::SpawnWaves, kDesert.nextDynamiteAfter);
        }
    }
}

void DesertGameController::PlayerOut(const std::string& name) {
    // Looked up before AddName, so a repeated report of the same figure starts no spawner.
    const bool known = std::find(Names.begin(), Names.end(), name) != Names.end();
    AddName(name);
    if (IsSnowGame && !known) {
        StartSeatSpawner(shell::SeatOfFigureName(name));
    }
}

void DesertGameController::StartSeatSpawner(int seat) {
    if (seat < 0) {
        return;
    }
    const shell::SeatPlan plan = shell::SeatFillRule(PlayerNumers, NeedBot);
    if (plan.human[seat]) {
        engine::SetActive(StoneSpawner[static_cast<size_t>(seat)], true);
    } else if (plan.bot[seat] && seat > 0) {
        // Seat 0 has no bot spawner, which makes this array one shorter: seat 1 uses entry 0, seat
        // 3 entry 2.
        engine::SetActive(AIStoneSpawner[static_cast<size_t>(seat - 1)], true);
    }
}

}  // namespace minigames
