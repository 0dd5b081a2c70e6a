/*
 * Takes a cannon round the cycle loaded, drawn, fired, reloading, held in three flags: IsReady (a
 * ball is loaded), isFire (this ball's draw has begun) and isShoot (no draw is pending). Update
 * runs the reload for everyone and then handles a person's stick, while a bot is steered from
 * FixedUpdate through Sensors. Both end in the same Draw and Fire, so a shot needs a loaded ball
 * and an earlier draw.
 */
#include "minigames/shooting/sea/SeaBattlePlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2D.h"
#include "minigames/shooting/sea/SeaTuning.h"
#include "shell/seats/StickHeld.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

}  // namespace

void SeaBattlePlayer::Start() {
    engine::SetActive(FakeBall, true);
    isShoot = true;
    isFire = false;
    // A bot's first ball arrives with the first reload.
    IsReady = !IsAIPlayer;
    // Update restores this rotation whenever the stick is idle, so it must hold the placed
    // rotation before the first frame.
    LastRotation = GetTransform().Rotation();
}

void SeaBattlePlayer::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void SeaBattlePlayer::FixedUpdate() {
    LastRotation = GetTransform().Rotation();
    // The index i / 2 picks the line's end: entries 0 and 1 set point 0 of the left and right
    // rope, entries 2 and 3 set point 1. For example, i = 3 moves the far end of RightLine.
    engine::LineRenderer* lines[4] = {LeftLine.Get(), RightLine.Get(), LeftLine.Get(), RightLine.Get()};
    for (int i = 0; i < 4; ++i) {
        if (lines[i] != nullptr && LineTransforms[static_cast<size_t>(i)].IsValid()) {
            lines[i]->SetPosition(i / 2, LineTransforms[static_cast<size_t>(i)]->GetTransform().Position());
        }
    }
    if (IsAIPlayer && IsSMove) {
        Sensors();
    }
}

void SeaBattlePlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    // The timer runs only between a shot and the next ball. Clearing isFire here is what permits a
    // new draw.
    if (isShoot && !IsReady) {
        ReloadTimer += dt;
        if (ReloadTimer >= kSea.reloadAfter) {
            ReloadTimer = 0.0f;
            engine::SetActive(FakeBall, true);
            Play(ReloadSound);
            isFire = false;
            IsReady = true;
        }
    }
    if (IsAIPlayer) {
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (!shell::StickHeld(stick) || !IsSMove) {
        // Letting go returns to the rotation of the last physics step before Fire reads the
        // muzzle, so the ball leaves with that aim. Losing IsSMove counts as letting go, and a
        // drawn sling is then fired.
        GetTransform().SetRotation(LastRotation);
        if (!isShoot && IsReady) {
            Fire();
            if (Anim.IsValid()) {
                Anim->Play("SeaBattlePlayerShootAnim");
            }
        }
        return;
    }
    // Zero degrees points up and the aim is opposite to the stick: pulled down (0, -1) gives
    // atan2(0, 1) = 0, straight up; pushed right (1, 0) gives 90 degrees, to the left.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(stick.x, -stick.y)));
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * kSea.aimEase)));
    // Without the isFire test the draw sound and animation would restart on each frame the stick
    // is held.
    if (IsReady && !isFire) {
        Draw("SeaBattlePlayerAnimation");
    }
}

void SeaBattlePlayer::Draw(const char* animation) {
    isShoot = false;
    isFire = true;
    Play(RopeSound);
    if (Anim.IsValid()) {
        Anim->Play(animation);
    }
}

void SeaBattlePlayer::Fire() {
    IsReady = false;
    isShoot = true;
    Play(engine::Random::Range(1, 3) == 1 ? ShootSound1 : ShootSound2);
    engine::SetActive(FakeBall, false);
    if (CannonBall && Balltransform.IsValid()) {
        const engine::Transform& muzzle = Balltransform->GetTransform();
        engine::GameObject* ball = engine::Instantiate(CannonBall, muzzle.Position(), muzzle.Rotation());
        ball->SetName(BolletName);
    }
}

void SeaBattlePlayer::Sensors() {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    if (!Puck.IsValid()) {
        // With no target the bot keeps its rotation, and a sling already drawn stays drawn.
        return;
    }
    const glm::vec2 own(GetTransform().Position());
    const glm::vec2 to = glm::vec2(Puck->GetTransform().Position()) - own;
    const float step = engine::Time::FixedDeltaTime();
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(),
                                          TurnAboutZ(glm::degrees(std::atan2(to.y, to.x))),
                                          std::min(1.0f, step * kSea.botAimEase)));
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(own, glm::vec2(GetTransform().Right()),
                                                                engine::Physics2D::kUnbounded, SightLayers);
    if (!hit) {
        return;
    }
    // Measured to the point the ray meets, not to the ship's centre. A hit at 6.8 draws and a
    // later one at 5.2 fires; a hit at 5.2 with no draw before it does nothing, as isShoot is
    // still true.
    const float distance = glm::length(hit.point - own);
    if (distance > kSea.botDrawFrom && distance <= kSea.botDrawTo) {
        if (IsReady && !isFire) {
            Draw("SeaBattleAiPlayerAnimation");
        }
    } else if (distance <= kSea.botDrawFrom && !isShoot && IsReady) {
        Fire();
        if (Anim.IsValid()) {
            Anim->Play("SeaBattleAiPlayerShootAnim");
        }
    }
}

}  // namespace minigames
