/*
 * Runs the scoring flow of a soccer round. Both goal entry points meet in Goal, which freezes the
 * figures and then either ends the round or starts two coroutines side by side: SetTransform
 * resets the pitch, Referi whistles and frees the figures. Each checks IsGameOver after its wait,
 * since the clock can end the round in between. OnStartGame collects the effects and trails that
 * the later steps switch off and on.
 */
#include "minigames/arena/soccer/SoccerGameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"
#include "minigames/arena/soccer/SoccerPlayer.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

void SoccerGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<SoccerPlayer>()) {
        player->IsMove = moving;
    }
}

engine::GameObject* SoccerGameController::PlaceBall() {
    if (!BallPrefab) {
        return nullptr;
    }
    // glm::quat takes w first, so this is the identity: the ball appears unrotated.
    return engine::Instantiate(BallPrefab, BallTransform, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
}

void SoccerGameController::OnStartGame() {
    PlaceBall();
    if (Source.IsValid()) {
        Source->SetVolume(0.8f);
        if (ReferiSound) {
            Source->PlayOneShot(ReferiSound);
        }
    }
    // Cleared first so that starting again doesn't list an effect or trail twice.
    PlayerParticlesEffect.clear();
    Trails.clear();
    for (const engine::ObjectRef& figure : ActivePlayers) {
        if (!figure.IsValid()) {
            continue;
        }
        if (auto* effect = figure->GetComponentInChildren<shell::PlayerParticlesEffect>()) {
            PlayerParticlesEffect.emplace_back(effect);
        }
        if (auto* trail = figure->GetComponentInChildren<engine::TrailRenderer>()) {
            Trails.emplace_back(trail);
        }
    }
}

void SoccerGameController::RedGoal() {
    Goal(kRedTeam);
}

void SoccerGameController::BlueGoal() {
    Goal(kBlueTeam);
}

void SoccerGameController::Goal(int team) {
    // A ball still rolling after the final whistle scores nothing.
    if (!AddGoal(team)) {
        return;
    }
    if (Source.IsValid()) {
        Source->SetVolume(0.45f);
        if (GoalSound) {
            Source->PlayOneShot(GoalSound);
        }
    }
    // The team number doubles as the index here, so the banners must be stored in team order.
    engine::SetActive(GoalAnimation[static_cast<size_t>(team)], true);
    // The clock runs down from roundLength, so a small positive time means the closing seconds.
    // The goal must also be Red's, with one person playing and the achievement setting still 0.
    if (team == kRedTeam && engine::Settings::GetInt("Achive17") == 0 && PlayerNumers == 1 && time > 0.0f &&
        time < kSoccer.lateGoalWindow) {
        shell::AchievUnlock::Unlock(kAchievement);
    }
    SetAllMoving(ActivePlayers, false);
    for (const auto& effect : PlayerParticlesEffect) {
        if (effect.IsValid()) {
            effect->DeactivateParticle();
        }
    }
    // A zero trail time keeps the jump back to the kick-off spot from drawing a streak;
    // SetTransform restores it.
    for (const auto& trail : Trails) {
        if (trail.IsValid()) {
            trail->SetTime(0.0f);
        }
    }
    // The new goal is already counted: with goalsToWin at 3, totals of 1 and 2 restart play and 3
    // ends the round.
    if ((team == kRedTeam ? RedGoals : BlueGoals) < kSoccer.goalsToWin) {
        StartCoroutine(Referi());
        StartCoroutine(SetTransform());
    } else {
        GameOver();
    }
}

void SoccerGameController::OnGameOver() {
    for (const engine::ObjectRef& animation : GoalAnimation) {
        engine::SetActive(animation, false);
    }
}

engine::Routine SoccerGameController::SetTransform() {
    co_await engine::WaitForSeconds(kSoccer.resetAfterGoal);
    if (IsGameOver) {
        co_return;  // the clock ran out meanwhile: no new ball
    }
    // Stops at the shorter list. Velocity is cleared too, or a figure would slide off its spot.
    for (size_t i = 0; i < ActivePlayers.size() && i < Gametransform.size(); ++i) {
        if (ActivePlayers[i].IsValid()) {
            ActivePlayers[i]->GetTransform().SetPosition(Gametransform[i]);
            if (auto* body = ActivePlayers[i]->GetComponent<engine::Rigidbody2D>()) {
                body->SetVelocity(glm::vec2(0.0f));
            }
        }
    }
    for (const engine::ObjectRef& animation : GoalAnimation) {
        engine::SetActive(animation, false);
    }
    PlaceBall();
    for (const auto& effect : PlayerParticlesEffect) {
        if (effect.IsValid()) {
            effect->ActivateParticles();
        }
    }
    for (const auto& trail : Trails) {
        if (trail.IsValid()) {
            trail->SetTime(1.0f);
        }
    }
}

engine::Routine SoccerGameController::Referi() {
    co_await engine::WaitForSeconds(kSoccer.whistleAfterGoal);
    if (IsGameOver) {
        co_return;  // the round ended meanwhile: the players stay where they are
    }
    if (Source.IsValid()) {
        Source->SetVolume(0.8f);
        if (ReferiSound) {
            Source->PlayOneShot(ReferiSound);
        }
    }
    // whistleAfterGoal must stay longer than resetAfterGoal, or figures would move before being
    // put back.
    SetAllMoving(ActivePlayers, true);
}

}  // namespace minigames
