/*
 * Carries out a pawn's board bonuses: launcher, health, shield, bomb car, teleport, air bomb and
 * rocket flight. Launcher, car and flight write their number into the pawn's bonusCount, which
 * stops its own walking and tells Update what to run each frame; the others leave it alone. Each
 * activation switches off the inventory buttons. Delayed calls to ReturnCube and ReturnCamera
 * later bring back the cube and point the camera at the pawn again.
 */
#include "modes/board/BoardPlayerBonus.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "modes/board/AirBombTarget.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BombCarScript.h"
#include "modes/board/CamMove.h"
#include "modes/board/PortalTargetScript.h"
#include "shell/seats/StickHeld.h"

namespace modes {

namespace {

// Zero degrees leaves +y up and positive angles turn counterclockwise, which the atan2 calls below
// count on.
glm::quat AboutScreen(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

}  // namespace

void BoardPlayerBonus::Update() {
    BoardPlayer* pawn = Player.Get();
    if (pawn == nullptr) {
        return;
    }
    // The pawn's bonusCount is the only state that selects a routine, so setting it to kNone ends
    // a bonus at once.
    switch (pawn->bonusCount) {
        case kLauncher:
            AimLauncher();
            break;
        case kBombCar:
            CountDownCar();
            break;
        case kFlight:
            Fly();
            break;
        default:
            break;
    }
}

void BoardPlayerBonus::OnDestroy() {
    // Delayed calls such as ReturnCube may still be waiting when the component goes, and they use
    // Player.
    CancelInvoke();
}

void BoardPlayerBonus::BagOff() {
    if (BoardGameController* board = Player->BoardGameController.Get()) {
        board->DeactivateInventoryButtons();
    }
}

void BoardPlayerBonus::Puff(glm::vec3 at) {
    if (Smoke) {
        engine::Instantiate(Smoke, at, glm::quat(1, 0, 0, 0));
    }
}

void BoardPlayerBonus::Play(const engine::Ref<engine::AudioSource>& source,
                            const engine::AudioClipPtr& clip) {
    if (source.IsValid() && clip) {
        source->PlayOneShot(clip);
    }
}

// Gives the new object the pawn's name, which marks whose it is. Without a spot it appears at the
// pawn's own place; callers check the template first.
engine::GameObject* BoardPlayerBonus::Spawn(const engine::Template& from, const engine::ObjectRef& spot) {
    const engine::GameObject* at = spot.Get();
    const engine::Transform& place = at != nullptr ? at->GetTransform() : GetTransform();
    engine::GameObject* made = engine::Instantiate(from, place.Position(), place.Rotation());
    made->SetName(GetGameObject().Name());
    return made;
}

void BoardPlayerBonus::ActivateLauncher() {
    Puff(GetTransform().Position());
    engine::SetActive(RocketLauncher, true);
    BagOff();
    // From here on Update runs AimLauncher and the pawn's stick no longer walks it.
    Player->bonusCount = kLauncher;
    botAimed_ = false;
}

void BoardPlayerBonus::AimLauncher() {
    BoardPlayer& pawn = *Player;
    engine::GameObject* body = BodyPlayer.Get();
    if (pawn.IsAIPlayer) {
        // The bot turns to the target its sensor holds; a target that has gone is not followed.
        const engine::GameObject* target = pawn.Puck.Get();
        if (body != nullptr && target != nullptr && target->ActiveInHierarchy()) {
            const glm::vec2 away =
                glm::vec2(GetTransform().Position()) - glm::vec2(target->GetTransform().Position());
            if (glm::length(away) > 0.001f) {
                body->GetTransform().SetLocalRotation(AboutScreen(glm::degrees(std::atan2(away.x, -away.y))));
            }
        }
        // The bot aims once and shoots later. Clearing bonusCount right away keeps this branch
        // from queuing another shot on each frame.
        Invoke(&BoardPlayerBonus::ShotAI, kBotShotDelay);
        pawn.bonusCount = kNone;
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const glm::vec2 stick(engine::Input::GetAxis(pawn.HorizontalAxys),
                          engine::Input::GetAxis(pawn.VertivcalAxys));
    // Holding the stick turns the body and a tap of up to 0.2 s fires. ClickTimer is shared with
    // walking, which is stopped while the launcher is out.
    if (shell::StickHeld(stick)) {
        pawn.ClickTimer += dt;
        if (pawn.ClickTimer > BoardPlayer::kTap && body != nullptr) {
            const glm::quat toward = AboutScreen(glm::degrees(std::atan2(-stick.x, stick.y)));
            body->GetTransform().SetLocalRotation(
                glm::slerp(body->GetTransform().LocalRotation(), toward, std::min(10.0f * dt, 1.0f)));
        }
        return;
    }
    if (pawn.ClickTimer > 0.0f && pawn.ClickTimer <= BoardPlayer::kTap) {
        Fire();
    }
    pawn.ClickTimer = 0.0f;
}

void BoardPlayerBonus::ShotAI() {
    Fire();
}

// Ends the launcher for both a person and a bot, even when no bullet is set, so the cube still
// comes back.
void BoardPlayerBonus::Fire() {
    if (BulletPrefab) {
        Spawn(BulletPrefab, BulletTransform);
    }
    Invoke(&BoardPlayerBonus::ReturnCube, kBackDelay);
    engine::SetActive(RocketLauncher, false);
    Player->bonusCount = kNone;
    // Walking resumes with the timer at 0, so the tap that fired is not read again as a punch.
    Player->ClickTimer = 0.0f;
}

// Works at once and never sets bonusCount, so the pawn's walking is not interrupted.
void BoardPlayerBonus::ActivateHealth() {
    if (HealthEffect) {
        engine::Instantiate(HealthEffect, GetTransform().Position(), glm::quat(1, 0, 0, 0));
    }
    Player->Health = BoardPlayer::kFullHealth;
    Player->SetHealthBar();
    Play(BombSource, HealthSound);
    BagOff();
    Invoke(&BoardPlayerBonus::ReturnCube, kBackDelay);
}

// The shield has no time limit here: it stays up until a hit asks for DeactivateShield.
void BoardPlayerBonus::ActivateShield() {
    engine::SetActive(ShieldObject, true);
    Play(BombSource, ShieldOn);
    Player->IsShield = true;
    Invoke(&BoardPlayerBonus::ReturnCube, kShieldBack);
    BagOff();
}

void BoardPlayerBonus::DeactivateShield() {
    // A hit and the blast that follows it may both ask; the shield goes down once.
    if (!Player->IsShield) {
        return;
    }
    engine::SetActive(ShieldObject, false);
    Play(BombSource, ShieldOff);
    Player->IsShield = false;
}

void BoardPlayerBonus::ActivateBombCar() {
    const engine::GameObject* spot = BombCarTransform.Get();
    Puff(spot != nullptr ? spot->GetTransform().Position() : GetTransform().Position());
    if (BombCarPrefab) {
        engine::GameObject* car = Spawn(BombCarPrefab, BombCarTransform);
        if (auto* script = car->GetComponent<BombCarScript>()) {
            script->BoardPlayer = this;
            // The car reads the same axes as the pawn, so the player's stick drives it while the
            // pawn stands still.
            script->HorizontalAxys = Player->HorizontalAxys;
            script->VertivcalAxys = Player->VertivcalAxys;
        }
        CarTarget = car;
        if (modes::CamMove* camera = CamMove.Get()) {
            camera->Follow(car);
        }
    }
    BagOff();
    // Without a car prefab CarTarget holds nothing, and CountDownCar ends the bonus the next time
    // it runs.
    Player->bonusCount = kBombCar;
    BonusTime = kCarTime;
    BombSoundTimer = 0.0f;
}

// The bonus ends when the time is up or the car is gone. Only a car still there at the end is
// blown up and destroyed here.
void BoardPlayerBonus::CountDownCar() {
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* car = CarTarget.Get();
    if (BonusTime > 0.0f && car != nullptr) {
        BonusTime -= dt;
        const glm::vec2 away =
            glm::vec2(GetTransform().Position()) - glm::vec2(car->GetTransform().Position());
        // The pawn keeps facing its car; a car right on top of it gives no direction, so the turn
        // is skipped.
        if (engine::GameObject* body = BodyPlayer.Get(); body != nullptr && glm::length(away) > 0.001f) {
            body->GetTransform().SetLocalRotation(AboutScreen(glm::degrees(std::atan2(away.x, -away.y))));
        }
        BombSoundTimer += dt;
        if (BombSoundTimer >= kBeepEvery) {
            if (BombSource.IsValid()) {
                // Each beep is higher than the one before, so the rising pitch tells how little
                // time is left.
                BombSource->SetPitch(BombSource->Pitch() + kBeepRise);
            }
            Play(BombSource, BombTimerSound);
            BombSoundTimer = 0.0f;
        }
        return;
    }
    if (car != nullptr) {
        if (ExplosionCarPrefab) {
            engine::GameObject* blast = engine::Instantiate(
                ExplosionCarPrefab, car->GetTransform().Position(), car->GetTransform().Rotation());
            // The blast carries the pawn's name, as the car did, so it can still be told whose it
            // is.
            blast->SetName(GetGameObject().Name());
        }
        engine::Destroy(car);
    }
    CarTarget = {};
    Player->bonusCount = kNone;
    BonusTime = 0.0f;
    DeactiveteBombCar();
}

void BoardPlayerBonus::DeactiveteBombCar() {
    if (BombSource.IsValid()) {
        // Health and shield sounds use this source too and would otherwise play at the raised
        // pitch.
        BombSource->SetPitch(kCarPitchAfter);
    }
    Invoke(&BoardPlayerBonus::ReturnCamera, kBackDelay);
    Invoke(&BoardPlayerBonus::ReturnCube, kBackDelay);
}

// Only places the marker and hands it the pawn and its axes; bonusCount is not touched.
void BoardPlayerBonus::ActivateTeleport() {
    if (TeleportTarget) {
        engine::GameObject* marker = Spawn(TeleportTarget, TeleportSpawnPoint);
        if (auto* script = marker->GetComponent<PortalTargetScript>()) {
            script->Player = &GetGameObject();
            script->HorizontalAxys = Player->HorizontalAxys;
            script->VertivcalAxys = Player->VertivcalAxys;
        }
        if (modes::CamMove* camera = CamMove.Get()) {
            camera->Follow(marker);
        }
    }
    BagOff();
}

void BoardPlayerBonus::ActivateAirBomb() {
    if (AirBombTarget) {
        engine::GameObject* marker = Spawn(AirBombTarget, TeleportSpawnPoint);
        // The namespace is needed because the member AirBombTarget hides the type of the same
        // name.
        if (auto* script = marker->GetComponent<modes::AirBombTarget>()) {
            script->Player = &GetGameObject();
            script->HorizontalAxys = Player->HorizontalAxys;
            script->VertivcalAxys = Player->VertivcalAxys;
        }
        if (modes::CamMove* camera = CamMove.Get()) {
            camera->Follow(marker);
        }
    }
    BagOff();
}

// The closing half of ActivateAirBomb: camera and cube come back after the same delay.
void BoardPlayerBonus::DeactivateAirBomb() {
    Invoke(&BoardPlayerBonus::ReturnCamera, kBackDelay);
    Invoke(&BoardPlayerBonus::ReturnCube, kBackDelay);
}

void BoardPlayerBonus::ActivateRocket() {
    // Set on the pawn itself, since both BotStep and the stick movement in Fly read MoveSpeed from
    // there.
    Player->MoveSpeed = kFlightSpeed;
    Play(OtherSource, RocketStart);
    Puff(GetTransform().Position());
    Player->bonusCount = kFlight;
    BonusTime = kFlightTime;
    engine::SetActive(BodyPlayer, false);
    engine::SetActive(RocketPlayer, true);
    BagOff();
}

void BoardPlayerBonus::Fly() {
    BoardPlayer& pawn = *Player;
    const float dt = engine::Time::DeltaTime();
    if (pawn.IsAIPlayer) {
        pawn.BotMoveTime += dt;
        // A bot first waits out its BotNeedTime, and the flight time does not run down meanwhile.
        if (pawn.BotMoveTime < pawn.BotNeedTime) {
            return;
        }
    }
    if (BonusTime <= 0.0f) {
        Land();
        DeactiveteRocket();
        return;
    }
    // For a person the time runs even with the stick at rest, so hovering uses up the flight.
    BonusTime -= dt;
    // A pawn that flies has moved, so the cells it crosses count for it (the chest).
    if (pawn.IsAIPlayer) {
        pawn.EnableCollider = true;
        pawn.BotStep(RocketPlayer.Get());
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(pawn.HorizontalAxys),
                          engine::Input::GetAxis(pawn.VertivcalAxys));
    if (!shell::StickHeld(stick)) {
        return;
    }
    pawn.EnableCollider = true;
    pawn.MoveBy(stick * pawn.MoveSpeed * dt);
    if (engine::GameObject* rocket = RocketPlayer.Get()) {
        const glm::quat toward = AboutScreen(glm::degrees(std::atan2(-stick.x, stick.y)));
        rocket->GetTransform().SetLocalRotation(
            glm::slerp(rocket->GetTransform().LocalRotation(), toward, std::min(10.0f * dt, 1.0f)));
    }
}

// Gives the pawn its normal walking back and makes a bot wait again before its next stride.
void BoardPlayerBonus::Land() {
    Player->bonusCount = kNone;
    BonusTime = 0.0f;
    Player->BotMoveTime = 0.0f;
}

void BoardPlayerBonus::DeactiveteRocket() {
    Play(OtherSource, RocketStop);
    // The speed goes to a fixed value, not back to what it was before the flight.
    Player->MoveSpeed = kSpeedAfterFlight;
    Puff(GetTransform().Position());
    engine::SetActive(BodyPlayer, true);
    engine::SetActive(RocketPlayer, false);
    Invoke(&BoardPlayerBonus::ReturnCube, kBackDelay);
}

// Lands like a flight that ran out but schedules no ReturnCube: the pawn is about to take a cup,
// and its cup pause and chest opening decide what comes next.
void BoardPlayerBonus::LandOnChest() {
    Land();
    Play(OtherSource, RocketStop);
    Player->MoveSpeed = kSpeedAfterFlight;
    Puff(GetTransform().Position());
    engine::SetActive(BodyPlayer, true);
    engine::SetActive(RocketPlayer, false);
}

void BoardPlayerBonus::ReturnCube() {
    if (BoardGameController* board = Player->BoardGameController.Get()) {
        board->ActivateCube();
    }
}

void BoardPlayerBonus::ReturnCamera() {
    if (modes::CamMove* camera = CamMove.Get()) {
        camera->Follow(&GetGameObject());
    }
}

}  // namespace modes
