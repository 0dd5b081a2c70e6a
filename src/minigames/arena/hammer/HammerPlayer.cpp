/*
 * Drives a hammer player along one of two paths. For a person, Update reads the stick, turns the
 * figure and starts the swing, while FixedUpdate moves it; for a bot, Sensors does all this from
 * FixedUpdate. Both meet in StartBlow, which sets off a chain of delayed calls: HitCol,
 * HitColliderOff, IsHitOff. Three flags hold the state: IsMove is the round's permission, IsHit
 * marks a swing under way, and IsCanMove is false during a daze.
 */
#include "minigames/arena/hammer/HammerPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "minigames/arena/hammer/PlayerName.h"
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

void HammerPlayer::Play(const char* clip) {
    if (Anim.IsValid()) {
        Anim->Play(clip);
    }
}

void HammerPlayer::StopSteering() {
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = false;
    }
}

void HammerPlayer::Steps(float dt) {
    StepTimer += dt;
    if (StepTimer >= kHammer.stepEvery) {
        // The upper bound is left out, so the draw is 1 or 2 and both step sounds are equally
        // likely.
        const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Step1 : Step2;
        if (Source.IsValid() && clip) {
            Source->PlayOneShot(clip, 0.5f);
        }
        StepTimer = 0.0f;
    }
}

void HammerPlayer::FixedUpdate() {
    if (IsAIPlayer) {
        if (IsMove) {
            Sensors();
        } else {
            // Repeated on each physics step outside play, so a bot stops roaming as soon as the
            // round takes its permission away.
            StopSteering();
            StepTimer = 0.0f;
            Play("PlayerHameerStand");
        }
        return;
    }
    // Update tests the same flags before turning the figure, so a person neither walks nor turns
    // during a swing or a daze.
    if (IsMove && !IsHit && IsCanMove) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        GetTransform().Translate(glm::vec3(stick, 0.0f) * MoveSpeed * engine::Time::DeltaTime());
    }
}

void HammerPlayer::Update() {
    if (IsAIPlayer) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    const bool held = shell::StickHeld(stick);
    if (held && IsMove && !IsHit && IsCanMove) {
        // Walking arms the swing and the branch below disarms it, so one walk gives one swing and
        // standing still gives none.
        IsCanHit = true;
        Steps(dt);
        Play("PlayerHammerMove");
        // The angle is measured from the up axis: stick up (0, 1) gives 0 degrees, stick right (1,
        // 0) gives -90.
        const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
        // The share of the turn is capped at 1, so a long frame ends at the wanted angle and not
        // beyond it.
        GetTransform().SetRotation(
            glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * kHammer.turnRate)));
    } else if ((!held || !IsMove) && IsCanHit) {
        // Letting go after walking swings.
        if (!IsHit) {
            StartBlow();
        }
        IsCanHit = false;
        StepTimer = 0.0f;
    } else if (!held && !IsHit && IsCanMove) {
        Play("PlayerHameerStand");
    }
}

void HammerPlayer::StartBlow() {
    ClickTimer = 0.0f;
    Play("PlayerHammerHit");
    if (Source.IsValid() && SwingSound) {
        Source->PlayOneShot(SwingSound, 0.6f);
    }
    // Blocks walking and a second swing until IsHitOff, the last step of the chain, clears it.
    IsHit = true;
    Invoke(&HammerPlayer::HitCol, kHammer.blowDelay);
}

void HammerPlayer::HitCol() {
    const int draw = engine::Random::Range(1, 4);
    const engine::AudioClipPtr& clip = draw == 1 ? bounce1 : (draw == 2 ? bounce2 : bounce3);
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip, 0.8f);
    }
    // Without a pool the blow still lands, only without its spark.
    if (shell::ObjectPoller* pool = shell::ObjectPoller::Instance.Get()) {
        engine::GameObject* at = HitEffectTransform.IsValid() ? HitEffectTransform.Get() : &GetGameObject();
        pool->SpawnFromPool("HitEffect", at->GetTransform().Position(), at->GetTransform().Rotation());
    }
    if (AiCollider.IsValid()) {
        AiCollider->SetEnabled(true);
    }
    Invoke(&HammerPlayer::HitColliderOff, kHammer.blowContact);
}

void HammerPlayer::HitColliderOff() {
    if (AiCollider.IsValid()) {
        AiCollider->SetEnabled(false);
    }
    if (IsAIPlayer) {
        // A bot's wait before its next chase counts from the end of contact; Sensors goes on
        // adding time during the recovery.
        ClickTimer = 0.0f;
    }
    Invoke(&HammerPlayer::IsHitOff, kHammer.blowRecovery);
}

void HammerPlayer::IsHitOff() {
    IsHit = false;
}

void HammerPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    // Another player's hammer head landing on this figure.
    if (!IsCanMove || !other.GetGameObject().CompareTag("Rocket")) {
        return;
    }
    const auto* head = other.GetGameObject().GetComponent<PlayerName>();
    // The figure's own hammer head carries its own name and is ignored.
    if (head == nullptr || head->WispinName == Name()) {
        return;
    }
    Daze();
}

void HammerPlayer::Daze() {
    if (!IsCanMove) {
        return;  // already dazed: the first blow's 2 s stand
    }
    engine::SetActive(DizzyPrefab, true);
    Invoke(&HammerPlayer::MoveOn, kHammer.dazeLength);
    Play("PlayerHammerDizzy");
    if (IsAIPlayer) {
        ClickTimer = 0.0f;
        StepTimer = 0.0f;
        StopSteering();
        if (rb.IsValid()) {
            rb->SetVelocity(glm::vec2(0.0f));
            rb->SetFreezeRotation(true);
        }
    }
    // Until MoveOn sets this back, further blows are turned away at the top of Daze.
    IsCanMove = false;
}

void HammerPlayer::MoveOn() {
    IsCanMove = true;
    engine::SetActive(DizzyPrefab, false);
    // Only the scale is reset here; the standing and walking clips bring the body's angle back to
    // 0.
    if (engine::GameObject* figure = AIPlayer.Get()) {
        figure->GetTransform().SetLocalScale(glm::vec3(kHammer.figureScale));
    }
}

void HammerPlayer::FaceTarget(const glm::vec2& at) {
    const glm::vec2 offset = at - glm::vec2(GetTransform().Position());
    // Measured from the right axis, which is a bot's front: a target straight above gives 90
    // degrees.
    GetTransform().SetRotation(TurnAboutZ(glm::degrees(std::atan2(offset.y, offset.x))));
}

// Takes the first case that fits: roam without a target, hold still while dazed, wait out a swing,
// strike within reach, otherwise chase.
void HammerPlayer::Sensors() {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    engine::GameObject* target = Puck.Get();
    if (target != nullptr && !target->ActiveInHierarchy()) {
        target = nullptr;  // a struck mushroom waits switched off in its pool
    }
    const float dt = engine::Time::DeltaTime();
    ClickTimer += dt;
    if (target == nullptr) {
        if (IsCanMove && !IsHit) {
            Play("PlayerHammerMove");
            if (rb.IsValid()) {
                // Roaming leaves the body free to turn. Chasing and striking freeze it again,
                // because FaceTarget then sets the angle.
                rb->SetFreezeRotation(false);
            }
            // Held at 0 while roaming, so the wait before a chase starts when a target is found.
            ClickTimer = 0.0f;
            if (SteeringBasics.IsValid()) {
                SteeringBasics->IsSMove = true;
            }
        }
        return;
    }
    if (!IsCanMove) {
        ClickTimer = 0.0f;
        StopSteering();
        if (rb.IsValid()) {
            rb->SetVelocity(glm::vec2(0.0f));
            rb->SetFreezeRotation(true);
        }
        Play("PlayerHameerStand");
        return;
    }
    if (IsHit) {
        return;
    }
    const glm::vec2 at(target->GetTransform().Position());
    const glm::vec2 here(GetTransform().Position());
    if (glm::length(at - here) <= kHammer.botReach) {
        FaceTarget(at);
        if (rb.IsValid()) {
            rb->SetFreezeRotation(true);
        }
        ClickTimer = 0.0f;
        StopSteering();
        StartBlow();
        return;
    }
    // The timer is not reset during the chase, so the bot waits once and then moves on every step.
    if (ClickTimer < kHammer.botChaseWait) {
        return;
    }
    // Both limits lie between 0.7 and 0.8 of MoveSpeed, so a chasing bot is slower than MoveSpeed,
    // at a pace drawn anew each step.
    const float f1 = engine::Random::Range(0.7f, 0.8f);
    const float f2 = engine::Random::Range(0.7f, 0.8f);
    const float speed = engine::Random::Range(MoveSpeed * f1, MoveSpeed * f2);
    StopSteering();
    if (rb.IsValid()) {
        rb->SetFreezeRotation(true);
    }
    targetPosition = target->GetTransform().Position();
    FaceTarget(at);
    // Moves by at most speed * dt and stops at the target when it is nearer than that.
    const glm::vec2 next = engine::MoveTowards(here, at, speed * dt);
    if (rb.IsValid()) {
        rb->MovePosition(next);
    }
    Play("PlayerHammerMove");
    Steps(dt);
}

}  // namespace minigames
