/*
 * Drives a wrestler in the physics step, where IsRotation and IsSMove decide between turning on
 * the spot and thrusting along the up axis. People switch IsRotation through PressButton and
 * ButtonUp, bots through the ray in Sensors. Collisions go by tag to Shove or Bounce. Leaving the
 * ring rescales the figure, reports it to the controller and, after a delay, replaces it with a
 * splash.
 */
#include "minigames/arena/sumo/SumoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "minigames/arena/sumo/SumoGameController.h"
#include "minigames/common/FirstFallAchievement.h"

namespace minigames {

void SumoPlayer::Play(const char* clip) {
    if (Anim.IsValid()) {
        Anim->Play(clip);
    }
}

void SumoPlayer::PlayEither(const engine::Ref<engine::AudioSource>& source, float volume) {
    const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Ball1 : Ball2;
    if (source.IsValid() && clip) {
        source->PlayOneShot(clip, volume);
    }
}

void SumoPlayer::OnEnable() {
    GetTransform().SetLocalScale(MyScale);
}

void SumoPlayer::Start() {
    PlayerNumers = engine::Settings::GetInt("PlayerNumers");
    Play("PlayerStopAnimation");
    curSpeed = Speed;
    // Both times are drawn once per wrestler, not per charge: how long a bot must wait before it
    // may charge, and how long after that Wait resets the count.
    RandomTimer = engine::Random::Range(kSumo.botChargeWaitMin, kSumo.botChargeWaitMax);
    InvokeRandomWait = engine::Random::Range(kSumo.botChargeMin, kSumo.botChargeMax);
}

void SumoPlayer::Update() {
    // Only a lone person's red wrestler can pass the grace time. Once it has, SetAchieve keeps a
    // later fall from being recorded.
    if (engine::Settings::GetInt("Achive39") == 0 && PlayerNumers == 1 && Name() == "PlayerRed") {
        AchieveTimer += engine::Time::DeltaTime();
        if (AchieveTimer >= kSumo.achievementGrace) {
            SetAchieve = true;
        }
    }
}

void SumoPlayer::FixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    const char* clip = "PlayerStopAnimation";
    if (!IsRotation && IsSMove) {
        StepTimer += dt;
        if (StepTimer >= kSumo.stepEvery) {
            const engine::AudioClipPtr& step = engine::Random::Range(1, 3) == 1 ? Step1 : Step2;
            if (Source.IsValid() && step) {
                Source->PlayOneShot(step, 0.5f);
            }
            StepTimer = 0.0f;
        }
        if (rb.IsValid()) {
            rb->AddForce(glm::vec2(GetTransform().Up()) * Movespeed);
        }
        clip = "PlayerMoveAnimation";
    } else {
        // Clearing the timer here means a new thrust runs for a full stepEvery before its first
        // footstep. This branch also covers wrestlers not yet allowed to move, so they turn as
        // well.
        StepTimer = 0.0f;
        GetTransform().SetRotation(GetTransform().Rotation() *
                                   engine::QuaternionFromEuler({0.0f, 0.0f, curSpeed * dt}));
    }
    if (!IsAIPlayer) {
        // A bot's clip is chosen in Sensors instead, because its state can change after the
        // movement above.
        Play(clip);
    } else if (IsSMove) {
        Sensors();
    } else {
        Play("PlayerStopAnimation");
    }
}

// A press before the round lets players move is dropped, not remembered, so it takes a fresh press
// to thrust. Clearing the velocity makes each accepted press start from a standstill, whatever
// drift was left.
void SumoPlayer::PressButton() {
    if (!IsSMove || IsAIPlayer) {
        return;
    }
    IsRotation = false;
    if (rb.IsValid()) {
        rb->SetAngularVelocity(0.0f);
        rb->SetVelocity(glm::vec2(0.0f));
    }
}

void SumoPlayer::ButtonUp() {
    IsRotation = true;
}

// RandomWait counts up, and a charge is allowed once it reaches RandomTimer. With a RandomTimer of
// 1, a player in the ray after 0.6 s is ignored and one after 1.2 s is charged. Wait later zeroes
// the count, so the next step that still sees a player turns the bot back to spinning.
void SumoPlayer::Sensors() {
    RandomWait += engine::Time::DeltaTime();
    const glm::vec2 from(GetTransform().Position());
    // The ray leaves out the collider it starts in, so a bot never sees itself.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, glm::vec2(GetTransform().Up()) * SensorLenght);
    // With nothing in the ray the current state stands: a spinning bot spins on and a charging one
    // keeps thrusting.
    if (!hit) {
        return;
    }
    if (hit.collider->GetGameObject().CompareTag("Player") && RandomWait >= RandomTimer) {
        IsRotation = false;
        if (rb.IsValid()) {
            rb->SetAngularVelocity(0.0f);
        }
        Play("PlayerMoveAnimation");
        Invoke(&SumoPlayer::Wait, InvokeRandomWait);
    } else {
        IsRotation = true;
        Play("PlayerStopAnimation");
        StepTimer = 0.0f;
    }
}

void SumoPlayer::Wait() {
    RandomWait = 0.0f;
}

void SumoPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Player")) {
        Shove(collision);
    } else if (collision.CompareTag("Hazard")) {
        Bounce(collision);
    }
}

// A wrestler judges only its own ram. At speeds 3 and 1 the faster one shoves; at equal speeds
// neither does, as the comparison is strict. The push runs from its own centre through the first
// contact point.
void SumoPlayer::Shove(const engine::Collision2D& collision) {
    PlayEither(Source, 0.8f);
    if (!rb.IsValid() || !collision.rigidbody.IsValid() || collision.contacts.empty()) {
        return;
    }
    const float own = glm::length(rb->Velocity());
    const float theirs = glm::length(collision.rigidbody->Velocity());
    if (own > kSumo.shoveAbove && own > theirs) {
        const glm::vec2 toContact = collision.contacts.front().point - glm::vec2(GetTransform().Position());
        // Normalizing a zero vector would put NaN into the other body's motion.
        if (glm::length(toContact) > 0.0f) {
            collision.rigidbody->AddForce(glm::normalize(toContact) * force, engine::ForceMode2D::Impulse);
        }
    }
}

// Pushes the wrestler away from the contact: a hit one unit to its right gives a push to the left.
// The hazard is destroyed last because its position is needed for the effect, and it goes even
// when there is no contact point to push from.
void SumoPlayer::Bounce(const engine::Collision2D& collision) {
    engine::GameObject* hazard = collision.gameObject.Get();
    if (hazard == nullptr) {
        return;
    }
    if (IsOxide && DestroyEffect) {
        engine::Instantiate(DestroyEffect, hazard->GetTransform().Position(), GetTransform().Rotation());
    }
    PlayEither(IceSource, 1.0f);
    if (rb.IsValid() && !collision.contacts.empty()) {
        const glm::vec2 away = glm::vec2(GetTransform().Position()) - collision.contacts.front().point;
        if (glm::length(away) > 0.0f) {
            rb->AddForce(glm::normalize(away) * IceForce, engine::ForceMode2D::Impulse);
        }
        rb->SetAngularVelocity(0.0f);
    }
    engine::Destroy(hazard);
}

void SumoPlayer::OnTriggerExit2D(engine::Collider2D& other) {
    // A figure falls once, however often its colliders report leaving the ring.
    if (falling_ || !other.GetGameObject().CompareTag("Ground")) {
        return;
    }
    falling_ = true;
    if (!SetAchieve) {
        RecordFirstFall(IsOxide ? "OxideCount" : "IsWater");
    }
    GetTransform().SetLocalScale(NewScale);
    Invoke(&SumoPlayer::CreateWaterSplash, kSumo.splashAfter);
    // The fall is reported at once, not after the splash delay, so the controller learns of it
    // while the figure still exists.
    if (Controller.IsValid()) {
        Controller->AddName(Name());
    }
}

void SumoPlayer::CreateWaterSplash() {
    if (WaterSplash) {
        // The splash takes its place from this figure, so it must be made before the figure is
        // destroyed.
        engine::Instantiate(WaterSplash, GetTransform().Position(), GetTransform().Rotation());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
