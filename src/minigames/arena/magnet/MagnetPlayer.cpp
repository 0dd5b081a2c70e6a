/*
 * Moves a seat's figure and switches its magnet, along two separate paths. For a person, Update
 * reads the stick and handles magnet, turning, steps and animation, while FixedUpdate moves the
 * figure. For a bot, Update does nothing, and FixedUpdate runs Sensors, which picks between
 * heading for a point and roaming. IsMove gates both paths and is set by ActivatePlayer and
 * DeactivatePlayer.
 */
#include "minigames/arena/magnet/MagnetPlayer.h"

#include <cmath>

#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/steering/WanderBehaviour.h"
#include "minigames/arena/magnet/MagnetBall.h"
#include "shell/seats/StickHeld.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

}  // namespace

void MagnetPlayer::Start() {
    PlayAnimation("PlayerStopAnimation");
    NeedTime = engine::Random::Range(kMagnet.botWaitLow, kMagnet.botWaitHigh);
    // If the figure was activated before Start ran, its magnet is already on and has to stay on.
    if (!IsMove) {
        SetMagnet(false);
    }
}

glm::vec2 MagnetPlayer::Stick() const {
    if (IsAIPlayer) {
        return glm::vec2(0.0f);
    }
    return {engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys)};
}

bool MagnetPlayer::MagnetOn() const {
    if (MyColliders.empty() || !MyColliders[0].IsValid()) {
        return false;
    }
    const auto* magnet = MyColliders[0]->GetComponent<engine::Collider2D>();
    return magnet != nullptr && magnet->Enabled();
}

void MagnetPlayer::SetMagnet(bool on) {
    if (MyColliders.empty() || !MyColliders[0].IsValid()) {
        return;
    }
    if (auto* magnet = MyColliders[0]->GetComponent<engine::Collider2D>()) {
        magnet->SetEnabled(on);
    }
}

void MagnetPlayer::PlayAnimation(const char* name) {
    if (Anim.IsValid()) {
        Anim->Play(name);
    }
}

void MagnetPlayer::Emit(bool on) {
    if (!Particles.IsValid()) {
        return;
    }
    Particles->SetEmissionEnabled(on);
    // Update calls this every frame of a walk, so the system is started only if it is not running
    // yet.
    if (on && !Particles->IsPlaying()) {
        Particles->Play();
    }
}

void MagnetPlayer::Step(float dt) {
    StepTimer += dt;
    if (StepTimer >= kMagnet.stepEvery) {
        // Gives 1 or 2 with equal chance, as 3 is left out.
        const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Step1 : Step2;
        if (Source.IsValid() && clip) {
            Source->PlayOneShot(clip);
        }
        StepTimer = 0.0f;
    }
}

// Also switches a person's magnet on, but their next Update turns it off again if the stick is not
// held.
void MagnetPlayer::ActivatePlayer() {
    IsMove = true;
    SetMagnet(true);
    if (IsAIPlayer) {
        MoveSpeed = engine::Random::Range(kMagnet.botSpeedLow, kMagnet.botSpeedHigh);
        Emit(true);
        Roam();
    }
}

void MagnetPlayer::DeactivatePlayer() {
    StepTimer = 0.0f;
    IsMove = false;
    if (IsAIPlayer) {
        StopSteering();
    }
    PlayAnimation("PlayerStopAnimation");
    Emit(false);
}

void MagnetPlayer::Update() {
    if (!IsMove || IsAIPlayer) {
        return;
    }
    const glm::vec2 stick = Stick();
    if (!shell::StickHeld(stick)) {
        // Starting again from zero makes every new walk wait the full magnetAfter before the
        // magnet comes on.
        MagnetActiveTimer = 0.0f;
        IsHaveBall = false;
        PlayAnimation("PlayerStopAnimation");
        Emit(false);
        SetMagnet(false);  // drops the item it held
        return;
    }
    const float dt = engine::Time::DeltaTime();
    MagnetActiveTimer += dt;
    Emit(true);
    if (MagnetActiveTimer >= kMagnet.magnetAfter && !MagnetOn()) {
        SetMagnet(true);
    }
    Step(dt);
    PlayAnimation("PlayerMoveChikkenAnimation");
    // Measures the angle from the up axis, which is a person's front: stick up gives 0 degrees,
    // stick right gives atan2(-1, 0) = -90.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * kMagnet.turnRate)));
}

void MagnetPlayer::FixedUpdate() {
    if (!IsAIPlayer) {
        if (IsMove) {
            GetTransform().Translate(glm::vec3(Stick(), 0.0f) * MoveSpeed * engine::Time::DeltaTime());
        }
        return;
    }
    if (!IsMove) {
        StopSteering();
        StepTimer = 0.0f;
        PlayAnimation("PlayerStopAnimation");
        return;
    }
    Sensors();
}

// Both movers go off together, so that they do not pull against the position set in HeadFor.
void MagnetPlayer::StopSteering() {
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = false;
    }
    if (Wander.IsValid()) {
        Wander->SetEnabled(false);
    }
}

void MagnetPlayer::Roam() {
    // Lets the body turn while steering drives it; HeadFor freezes it again to set the rotation
    // itself.
    if (rb.IsValid()) {
        rb->SetFreezeRotation(false);
    }
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = true;
    }
    if (Wander.IsValid()) {
        Wander->SetEnabled(true);
    }
    PlayAnimation("PlayerMoveChikkenAnimation");
    StepTimer = 0.0f;
}

// Walks a bot straight to a point, one physics step per call. Steering and leftover velocity are
// cleared first, so MovePosition alone decides where it goes. A larger blend turns it faster.
void MagnetPlayer::HeadFor(const glm::vec3& point, float blend) {
    const float dt = engine::Time::DeltaTime();
    PlayAnimation("PlayerMoveChikkenAnimation");
    Step(dt);
    targetPosition = point;
    StopSteering();
    const glm::vec2 here(GetTransform().Position());
    const glm::vec2 offset = glm::vec2(point) - here;
    if (rb.IsValid()) {
        rb->SetFreezeRotation(true);
        rb->SetVelocity(glm::vec2(0.0f));
    }
    // On top of the point there is no direction: atan2(0, 0) gives 0 and would swing the bot round
    // to face right.
    if (glm::length(offset) > 1e-4f) {
        // A bot's front is its right axis, so the plain angle fits: a point straight above gives
        // 90 degrees.
        const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(offset.y, offset.x)));
        GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, blend));
    }
    // Stops exactly on the point when it is nearer than one step.
    const glm::vec2 next = engine::MoveTowards(here, glm::vec2(point), MoveSpeed * dt);
    if (rb.IsValid()) {
        rb->MovePosition(next);
    }
}

void MagnetPlayer::Sensors() {
    // A target switched off, such as a delivered item, is forgotten here. The sensor is asked for
    // another only once WaitTimer has reached NeedTime.
    if (!Puck.IsValid() || !Puck->ActiveInHierarchy()) {
        Puck = engine::ObjectRef();
        WaitTimer += engine::Time::DeltaTime();
        if (WaitTimer >= NeedTime && Sens.IsValid()) {
            Puck = Sens->Puck;
        }
    }
    engine::GameObject* target = Puck.Get();
    if (target != nullptr && !target->ActiveInHierarchy()) {
        target = nullptr;
        Puck = engine::ObjectRef();
    }
    // With a loose target in view, a bot holding a ball heads home and one without goes after the
    // target. A bomb carrier skips this branch, since its way leads to another seat's goal.
    if (target != nullptr && target->Layer() == kLooseItemLayer && !IsHaveBomb) {
        if (IsHaveBall && HomeObject.IsValid()) {
            HeadFor(HomeObject->GetTransform().Position(), kMagnet.carryTurn);
        } else {
            HeadFor(target->GetTransform().Position(), kMagnet.chaseTurn);
        }
        return;
    }
    if (target != nullptr && (target->Layer() != kLooseItemLayer || target->Name() != "Ball")) {
        // The rest of this step is given up; the next one asks the sensor again.
        Puck = engine::ObjectRef();  // someone took it, or it is in a goal
        return;
    }
    // The range check also covers an empty list: RandomHome is then 0, and 0 < 0 fails, so the bot
    // roams if it has no target.
    if (IsHaveBomb && RandomHome < static_cast<int>(OtherHomes.size()) &&
        OtherHomes[static_cast<size_t>(RandomHome)].IsValid()) {
        HeadFor(OtherHomes[static_cast<size_t>(RandomHome)]->GetTransform().Position(), kMagnet.chaseTurn);
    } else if (target == nullptr) {
        Roam();
    }
}

// Rests a bot's magnet for magnetRest seconds. A person's magnet is left alone, because the stick
// governs it in Update.
void MagnetPlayer::ResetCollider() {
    if (!IsAIPlayer) {
        return;
    }
    SetMagnet(false);
    StartCoroutine(Reloar());
}

engine::Routine MagnetPlayer::Reloar() {
    co_await engine::WaitForSeconds(kMagnet.magnetRest);
    SetMagnet(true);
}

void MagnetPlayer::RandomeHomeTransform() {
    RandomHome = OtherHomes.empty() ? 0 : engine::Random::Range(0, static_cast<int>(OtherHomes.size()));
}

}  // namespace minigames
