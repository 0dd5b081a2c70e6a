/*
 * Drives one living figure: its walk, animation and step sounds, and the sound, dust and push of
 * its vacuum. ActivatePlayers and DeactivatePlayers switch it, and IsMove gates Update. For a
 * person, Update reads the stick each frame and turns the vacuum on or off with it. For a bot,
 * activation starts the vacuum and Update only ramps the hum, while the steering component is
 * switched along with the figure.
 */
#include "minigames/shooting/zombie/ZombiePlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

}  // namespace

void ZombiePlayer::Play(const char* clip) {
    // Update asks for a clip on every frame, so one that is already playing is left alone;
    // otherwise it would keep starting over.
    if (Anim.IsValid() && !Anim->IsPlaying(clip)) {
        Anim->Play(clip);
    }
}

void ZombiePlayer::Start() {
    Play("PlayerStopAnimation");
    if (VacuumSource.IsValid()) {
        VacuumSource->SetVolume(0.0f);
        VacuumSource->SetPitch(kZombie.restPitch);
    }
    // For a bot, ActivatePlayers switches the effector on, so this has to run before that call or
    // the bot's vacuum would lose its push.
    if (Effector.IsValid()) {
        Effector->SetEnabled(false);
    }
}

void ZombiePlayer::Vacuum(bool on) {
    if (ParticleSystem1.IsValid()) {
        ParticleSystem1->SetEmissionEnabled(on);
        if (on) {
            ParticleSystem1->Play();
        }
    }
    if (Effector.IsValid()) {
        Effector->SetEnabled(on);
    }
}

void ZombiePlayer::ActivatePlayers() {
    IsMove = true;
    // A person's vacuum stays off here and waits for the first stick movement in Update.
    if (!IsAIPlayer) {
        return;
    }
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = true;
    }
    if (VacuumSource.IsValid()) {
        VacuumSource->Play();
    }
    Vacuum(true);
}

void ZombiePlayer::DeactivatePlayers() {
    IsMove = false;
    StepTimer = 0.0f;
    if (IsAIPlayer && SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = false;
    }
    Play("PlayerStopAnimation");
    if (VacuumSource.IsValid()) {
        VacuumSource->Stop();
    }
    Vacuum(false);
}

bool ZombiePlayer::TakeCatch() {
    if (caught_) {
        return false;
    }
    // Nothing clears this flag again, so a figure can be claimed by one zombie only.
    caught_ = true;
    return true;
}

void ZombiePlayer::Ramp() {
    // The ramp counts frames, not seconds: an interval of 5 would raise the hum on frames 5, 10,
    // 15 and so on. An interval below 1 is turned away first, since a modulo by zero is undefined.
    if (!VacuumSource.IsValid() || interval < 1 || engine::Time::FrameCount() % interval != 0) {
        return;
    }
    // The volume is tested before the rise, so the last rise may end up to one rampVolume above
    // rampTop. The pitch has no limit of its own and stops climbing with the volume.
    if (VacuumSource->Volume() <= kZombie.rampTop) {
        VacuumSource->SetVolume(VacuumSource->Volume() + kZombie.rampVolume);
        VacuumSource->SetPitch(VacuumSource->Pitch() + kZombie.rampPitch);
    }
}

void ZombiePlayer::Update() {
    if (!IsMove) {
        return;
    }
    if (IsAIPlayer) {
        Ramp();
        return;
    }
    const float h = engine::Input::GetAxis(HorizontalAxys);
    const float v = engine::Input::GetAxis(VertivcalAxys);
    const float dt = engine::Time::DeltaTime();
    if (h != 0.0f || v != 0.0f) {
        StepTimer += dt;
        if (StepTimer >= kZombie.stepEvery) {
            const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Step1 : Step2;
            if (Source.IsValid() && clip) {
                Source->PlayOneShot(clip, 0.5f);
            }
            StepTimer = 0.0f;
        }
        Play("PlayerMoveAnimation");
        // Zero degrees faces up, as the figure is drawn. Stick right (1, 0) gives atan2(-1, 0) =
        // -90, a quarter turn clockwise; stick left gives +90.
        RotationAngle = glm::degrees(std::atan2(-h, v));
        // The cap at 1 keeps a long frame from turning the figure past its target angle.
        GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), TurnAboutZ(RotationAngle),
                                              std::min(1.0f, kZombie.turnRate * dt)));
        GetTransform().Translate(glm::vec3(h, v, 0.0f) * MoveSpeed * dt);
        if (VacuumSource.IsValid() && !VacuumSource->IsPlaying()) {
            VacuumSource->Play();
        }
        Ramp();
        Vacuum(true);
        return;
    }
    // Standing still drops the time gathered so far, so the next walk goes a full stepEvery before
    // its first step sound.
    StepTimer = 0.0f;
    Play("PlayerStopAnimation");
    if (VacuumSource.IsValid()) {
        VacuumSource->Stop();
        VacuumSource->SetVolume(0.0f);
        VacuumSource->SetPitch(kZombie.restPitch);
    }
    Vacuum(false);
}

}  // namespace minigames
