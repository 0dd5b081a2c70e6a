/*
 * Flies one UFO, for a person or a bot, and keeps its hearts, engine hum and explosions. Thrust is
 * applied in FixedUpdate, from the stick for a person and through Sensors for a bot, and both wait
 * until the controller sets IsSMove. Update turns a person's UFO and tunes the hum to the speed
 * that FixedUpdate measured. Trap touches go from OnTriggerEnter2D to TakeHit, where IsDamage
 * holds off further hits for a moment and out_ ends them for good.
 */
#include "minigames/arena/ufo/PoolPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/Assert.h"
#include "engine/steering/WanderBehaviour.h"
#include "minigames/arena/ufo/PoolGameController.h"
#include "minigames/arena/ufo/PoolGameWhiteCircle.h"
#include "shell/camera/CameraShake.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/seats/StickHeld.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

}  // namespace

// TakeHit uses liveCount as an index into MyHearts, starting at kUfo.hearts - 1, so a shorter list
// would be read past its end.
void PoolPlayer::CheckSceneData() const {
    ENGINE_ASSERT(static_cast<int>(MyHearts.size()) >= kUfo.hearts,
                  "PoolGame: " + GetGameObject().Name() + " has " + std::to_string(MyHearts.size()) +
                      " heart icons, it needs " + std::to_string(kUfo.hearts));
}

void PoolPlayer::Start() {
    liveCount = kUfo.hearts - 1;
    if (MySource.IsValid()) {
        MySource->SetClip(EngineSound);
        MySource->SetLoop(true);
        MySource->SetPitch(1.0f);
        MySource->SetVolume(kUfo.restVolume);
        MySource->Play();
    }
    SpeedTimer = kUfo.speedPerPitch;
    if (IsAIPlayer) {
        RandomValue = engine::Random::Range(kUfo.botWaitLow, kUfo.botWaitHigh);
    }
    objectPooler = shell::ObjectPoller::Instance;
}

void PoolPlayer::FixedUpdate() {
    // Measured even while movement is off, so the hum still follows a UFO that is coasting or
    // being pushed.
    if (rb.IsValid()) {
        MoveSpeed = glm::length(rb->Velocity());
    }
    if (!IsSMove) {
        return;
    }
    if (IsAIPlayer) {
        Sensors();
    } else if (rb.IsValid()) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        rb->AddForce(stick * speed, engine::ForceMode2D::Force);
    }
}

void PoolPlayer::EngineNote(float dt) {
    if (!MySource.IsValid()) {
        return;
    }
    if (MoveSpeed > 0.0f) {
        // Each SpeedTimer of speed adds 1 to the pitch, up to maxPitch; CurPitch is kept as the
        // note from which the fall after a stop begins.
        CurPitch = std::min(minPitch + MoveSpeed / SpeedTimer, maxPitch);
        MySource->SetPitch(CurPitch);
        MySource->SetVolume(kUfo.movingVolume);
        time = 0.0f;
        return;
    }
    // After a stop the hum falls back to its lowest note.
    time += dt;
    if (MySource->Pitch() > minPitch) {
        MySource->SetPitch(std::max(CurPitch - kUfo.pitchFall * time, minPitch));
        MySource->SetVolume(kUfo.restVolume);
    } else {
        MySource->SetPitch(minPitch);
    }
}

void PoolPlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    EngineNote(dt);
    if (IsAIPlayer) {
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (shell::StickHeld(stick) && IsSMove) {
        // A person's UFO points along +y, so stick up gives 0 degrees and stick right gives
        // atan2(-1, 0), or -90.
        const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
        // The share of the remaining turn is capped at 1, so a long frame cannot swing past the
        // wanted angle.
        GetTransform().SetRotation(
            glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * kUfo.turnRate)));
    } else if (MySource.IsValid()) {
        // EngineNote has already run this frame, so this quietens a UFO that drifts without the
        // stick, while its pitch still follows the speed.
        MySource->SetVolume(kUfo.restVolume);
    }
}

void PoolPlayer::Roam() {
    if (rb.IsValid()) {
        rb->SetFreezeRotation(false);
    }
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = true;
    }
    if (Flocking.IsValid()) {
        Flocking->SetEnabled(true);
    }
}

void PoolPlayer::Sensors() {
    const float dt = engine::Time::DeltaTime();
    if (StartTimer < RandomValue) {
        // FixedUpdate calls this only while IsSMove is true, so the wait runs from the moment the
        // bot may move, not from the scene's start.
        StartTimer += dt;
        Roam();
        return;
    }
    Puck = Sencse.IsValid() ? Sencse->Puck : engine::ObjectRef();
    engine::GameObject* target = Puck.Get();
    if (target == nullptr || !target->ActiveInHierarchy() || target->IsDestroying()) {
        Roam();
        return;
    }
    targetPosition = target->GetTransform().Position();
    // With the roaming steering off and physics rotation frozen, the slerp below alone turns the
    // UFO during a ram; Roam undoes all three settings.
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = false;
    }
    if (Flocking.IsValid()) {
        Flocking->SetEnabled(false);
    }
    if (rb.IsValid()) {
        rb->SetFreezeRotation(true);
    }
    const glm::vec2 offset = glm::vec2(targetPosition) - glm::vec2(GetTransform().Position());
    // A bot points along +x: a target straight above gives atan2(1, 0), or 90 degrees. Thrust
    // follows the current heading, so it flies a curve until it has turned.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(offset.y, offset.x)));
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * kUfo.turnRate)));
    if (rb.IsValid()) {
        rb->AddForce(glm::vec2(GetTransform().Right()) * speed, engine::ForceMode2D::Force);
    }
}

void PoolPlayer::PlaySound() {
    if (!HitSource.IsValid()) {
        return;
    }
    const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? HitSound2 : HitSound1;
    if (clip) {
        HitSource->PlayOneShot(clip);
    }
}

void PoolPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Player")) {
        PlaySound();
    }
}

void PoolPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    // The traps go on after the round, but the winner is not blown up during its celebration.
    const bool over = PoolGameController.IsValid() && PoolGameController->IsGameOver;
    if (other.GetGameObject().CompareTag("Finish") && !IsDamage && !out_ && !over) {
        TakeHit(other);
    }
}

// With five hearts liveCount starts at 4: four hits hide icons 4 to 1 and bring it to 0, and the
// fifth hides icon 0 and explodes the UFO.
void PoolPlayer::TakeHit(const engine::Collider2D& trap) {
    engine::SetActive(MyHearts[static_cast<size_t>(liveCount)], false);
    const glm::vec3 at = GetTransform().Position();
    if (liveCount < 1) {
        // Out for good: reported once, however many traps it touches in its last frame.
        out_ = true;
        if (CameraShake.IsValid()) {
            CameraShake->shakeDuration = kUfo.ringShake;
        }
        if (PoolGameController.IsValid()) {
            PoolGameController->AddName(GetGameObject().Name());
        }
        engine::GameObject* blast =
            objectPooler.IsValid()
                ? objectPooler->SpawnFromPool("BigExplosion", at, GetTransform().Rotation())
                : nullptr;
        if (auto* boom = blast != nullptr ? blast->GetComponent<engine::AudioSource>() : nullptr) {
            boom->Play();
        }
        engine::Destroy(&GetGameObject());
        return;
    }
    if (PoolGameWhiteCircle.IsValid()) {
        PoolGameWhiteCircle->PlayAnimation();
    }
    IsDamage = true;
    --liveCount;
    StartCoroutine(ResetDamage());
    if (HitSource.IsValid() && DamageSound) {
        HitSource->PlayOneShot(DamageSound);
    }
    // The spark where the hull met the trap.
    const glm::vec2 toTrap = glm::vec2(trap.GetTransform().Position()) - glm::vec2(at);
    // The trap's position stands in for the contact point: 2 units away puts the spark 0.45 out,
    // 0.3 away puts it on the trap's centre.
    const float reach = std::min(glm::length(toTrap), 0.45f);
    // Normalising a zero vector would give NaN, so a UFO right on the trap's position sparks at
    // its own.
    const glm::vec2 spark =
        glm::vec2(at) + (glm::length(toTrap) > 1e-4f ? glm::normalize(toTrap) * reach : glm::vec2(0.0f));
    if (objectPooler.IsValid()) {
        objectPooler->SpawnFromPool("SmallExplosion", {spark, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void PoolPlayer::SetHealth() {
    IsDamage = true;
    StartCoroutine(ResetDamage());
}

engine::Routine PoolPlayer::ResetDamage() {
    co_await engine::WaitForSeconds(kUfo.hitGuard);
    IsDamage = false;
}

}  // namespace minigames
