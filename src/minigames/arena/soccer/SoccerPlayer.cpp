/*
 * Drives one figure, person or bot, and the ball it carries. FixedUpdate applies stick force or
 * runs BotBrain, while Update handles a person's turning, footsteps and the kick on letting go.
 * IsMove, set by the game controller, gates both. SetBall and RemoveMyBall keep IsHaveBall in step
 * with the visible carried ball, and Kick pairs the removal with a pooled ball. The second pitch's
 * subclass extends that pair with its pick-up trigger.
 */
#include "minigames/arena/soccer/SoccerPlayer.h"

#include <cmath>

#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/soccer/MySoccerBallScript.h"
#include "minigames/arena/soccer/SoccerTuning.h"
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

void SoccerPlayer::Start() {
    objectPooler = shell::ObjectPoller::Instance;
    if (MySoccerBallScript.IsValid()) {
        MySoccerBallScript->TeamId = TeamId;
    }
    // Saved before the first FixedUpdate, which restores LastRotation while play is stopped and
    // would otherwise turn the figure to the default heading.
    LastRotation = GetTransform().Rotation();
    Play(StopClip());
    if (IsAIPlayer) {
        StartCoroutine(RefreshTimer());
        DumbTimer = engine::Random::Range(0.35f, 1.0f);
    }
}

float SoccerPlayer::StepEvery() const {
    return kSoccer.stepEvery;
}

void SoccerPlayer::Play(const char* clip) {
    if (Anim.IsValid()) {
        Anim->Play(clip);
    }
}

void SoccerPlayer::PlayBallSound() {
    if (SecondSource.IsValid()) {
        const engine::AudioClipPtr& clip = engine::Random::Range(0, 2) == 0 ? Ball1 : Ball2;
        if (clip) {
            SecondSource->PlayOneShot(clip);
        }
    }
}

// Turns the figure, whose front is its up axis, toward `target` by `share` of the way.
void SoccerPlayer::TurnTowards(const glm::vec3& target, float share) {
    const glm::vec2 offset = glm::vec2(target - GetTransform().Position());
    // A target on top of the figure gives no direction, so the heading stays.
    if (glm::length(offset) < 1e-5f) {
        return;
    }
    // atan2 measures from +x but the front is +y, hence the 90 taken off: a target straight above
    // gives 90 - 90 = 0, one to the right gives 0 - 90 = -90.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(offset.y, offset.x)) - 90.0f);
    GetTransform().SetRotation(share >= 1.0f ? wanted : glm::slerp(GetTransform().Rotation(), wanted, share));
}

void SoccerPlayer::FixedUpdate() {
    if (IsMove) {
        if (IsAIPlayer) {
            BotBrain();
        } else {
            const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys),
                                  engine::Input::GetAxis(VertivcalAxys));
            if (shell::StickHeld(stick)) {
                // Set by a held stick with or without the ball, and cleared in RemoveMyBall.
                // Update kicks only when it is set, so a figure that gets the ball before steering
                // again keeps it.
                PlayerMoveWithBall = true;
                if (rb.IsValid()) {
                    rb->AddForce(stick * speed, engine::ForceMode2D::Force);
                }
                Play(MoveClip());
            }
        }
        LastRotation = GetTransform().Rotation();
        return;
    }
    // While play is stopped the heading is put back each step, so a bump can't leave the figure
    // turned.
    GetTransform().SetRotation(LastRotation);
    if (ResetsStepTimerWhenStopped()) {
        StepTimer = 0.0f;
    }
    Play(StopClip());
    if (IsAIPlayer) {
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = false;
        }
        if (rb.IsValid()) {
            rb->SetFreezeRotation(true);
        }
    }
}

void SoccerPlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    // The hesitation clock that BotBrain compares with DumbTimer; it stands still while play is
    // stopped.
    if (IsAIPlayer && IsMove) {
        BotWaitTimer += dt;
    }
    if (MySoccerBallScript.IsValid() && rb.IsValid()) {
        MySoccerBallScript->Speed = glm::length(rb->Velocity());
    }
    if (IsAIPlayer) {
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    // A stop in play counts as letting go, so a person who was dribbling kicks then too. Kick
    // clears both flags, so it happens once per release.
    if (!shell::StickHeld(stick) || !IsMove) {
        if (IsHaveBall && PlayerMoveWithBall) {
            Kick();
        }
        GetTransform().SetRotation(LastRotation);
        Stop();
        return;
    }
    LastRotation = GetTransform().Rotation();
    StepTimer += dt;
    if (StepTimer >= StepEvery()) {
        StepTimer = 0.0f;
        if (Source.IsValid()) {
            const engine::AudioClipPtr& clip = engine::Random::Range(0, 2) == 0 ? Step1 : Step2;
            if (clip) {
                Source->PlayOneShot(clip);
            }
        }
    }
    // With the front at +y, stick up gives 0 degrees and stick right gives atan2(-1, 0) = -90.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
    // Turns by a share of what is left: a 0.02 s frame covers 0.2 of it, and the cap at 1 stops a
    // frame over 0.1 s from overshooting.
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * 10.0f)));
}

void SoccerPlayer::Stop() {
    if (ResetsStepTimerWhenStopped()) {
        StepTimer = 0.0f;
    }
    Play(StopClip());
}

void SoccerPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.CompareTag("Player") || collision.contacts.empty() || !rb.IsValid()) {
        return;
    }
    // This points from the figure to the contact, so the negated force pushes the figure back. The
    // length check avoids normalizing a zero vector.
    const glm::vec2 away = collision.contacts.front().point - glm::vec2(GetTransform().Position());
    if (glm::length(away) > 1e-5f) {
        rb->AddForce(-glm::normalize(away) * force, engine::ForceMode2D::Force);
    }
}

// Picks one of three actions each physics step: roam under SteeringBasics, run after the sensed
// ball, or carry the ball to the goal and kick.
void SoccerPlayer::BotBrain() {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    engine::GameObject* puck = Puck.Get();
    // A sensed ball that has since been switched off counts as no ball.
    if (puck != nullptr && !puck->ActiveInHierarchy()) {
        puck = nullptr;
    }
    auto roam = [this] {
        if (rb.IsValid()) {
            rb->SetFreezeRotation(false);
        }
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = true;
        }
    };
    // Steering is switched off first so that it and MovePosition don't both drive the body.
    // MoveTowards limits the step to pace times the frame time and stops at the target.
    auto runTo = [this](const glm::vec3& target, float pace) {
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = false;
        }
        if (rb.IsValid()) {
            rb->SetFreezeRotation(true);
            TurnTowards(target, BotTurnShare());
            const glm::vec2 here(GetTransform().Position());
            rb->MovePosition(engine::MoveTowards(here, glm::vec2(target), pace * engine::Time::DeltaTime()));
        }
    };
    if (!IsHaveBall) {
        Play(MoveClip());
        if (puck == nullptr || BotWaitTimer < DumbTimer) {
            roam();
            return;
        }
        // With MoveSpeed at 2.4 both bounds fall between 1.8 and 2.04, so a chasing bot is slower
        // than one carrying the ball at the full 2.4. The pace is drawn anew each step.
        const float r1 = engine::Random::Range(0.75f, 0.85f);
        const float r2 = engine::Random::Range(0.75f, 0.85f);
        const float pace = engine::Random::Range(MoveSpeed * r1, MoveSpeed * r2);
        // A ball carried by a team-mate or held by a keeper is nothing to chase.
        if (const auto* carried = puck->GetComponent<::minigames::MySoccerBallScript>();
            carried != nullptr && (carried->TeamId == TeamId || carried->TeamId == 0)) {
            roam();
            return;
        }
        runTo(puck->GetTransform().Position(), pace);
        return;
    }
    // With NeedGoalDistance at 4, the bot runs on at 4.5 units from its aim point and kicks at 4
    // or less.
    const float distance = glm::length(glm::vec2(TargetBaseTransform - GetTransform().Position()));
    if (distance > NeedGoalDistance) {
        Play(MoveClip());
        runTo(TargetBaseTransform, MoveSpeed);
        return;
    }
    Kick();
    GetTransform().SetRotation(LastRotation);
    Stop();
}

// Resets come at 4 s, 12 s, 20 s and so on. Each makes a bot without the ball roam again until
// BotWaitTimer reaches DumbTimer.
engine::Routine SoccerPlayer::RefreshTimer() {
    while (true) {
        co_await engine::WaitForSeconds(4.0f);
        if (!IsHaveBall) {
            BotWaitTimer = 0.0f;
        }
        co_await engine::WaitForSeconds(4.0f);
    }
}

void SoccerPlayer::SetBall() {
    if (MySoccerBallScript.IsValid()) {
        MySoccerBallScript->IsNotDestroy = false;
    }
    engine::SetActive(MyBall, true);
    IsHaveBall = true;
    if (PlaysTakeSound()) {
        PlayBallSound();
    }
}

void SoccerPlayer::RemoveMyBall() {
    // A bot that has just lost the ball roams for a fresh 0.35 to 0.8 s before it chases again.
    if (IsAIPlayer) {
        BotWaitTimer = 0.0f;
        DumbTimer = engine::Random::Range(0.35f, 0.8f);
    }
    engine::SetActive(MyBall, false);
    IsHaveBall = false;
    PlayerMoveWithBall = false;
}

void SoccerPlayer::PushBall() {
    if (objectPooler.IsValid() && MyBall.IsValid()) {
        // MyBall may already be hidden here, but its transform still gives the place and heading
        // for the loose ball.
        objectPooler->SpawnFromPool("Ball", MyBall->GetTransform().Position(),
                                    MyBall->GetTransform().Rotation());
    }
    PlayBallSound();
}

// Removing first means the carried ball is hidden before the pooled one appears in its place.
// RemoveMyBall is virtual, so on the second pitch this also schedules the trigger's return.
void SoccerPlayer::Kick() {
    RemoveMyBall();
    PushBall();
}

void SoccerLevel2Player::SetBall() {
    SoccerPlayer::SetBall();
    if (MyTrigger.IsValid()) {
        MyTrigger->SetEnabled(false);
    }
}

void SoccerLevel2Player::RemoveMyBall() {
    SoccerPlayer::RemoveMyBall();
    // The trigger stays off for this delay, which keeps the figure from picking its own kick
    // straight back up.
    Invoke(&SoccerLevel2Player::ActiveTrigger, kSoccer.triggerBack);
}

void SoccerLevel2Player::ActiveTrigger() {
    // The figure may have been given a ball during the delay; the trigger then stays off until
    // that ball is lost.
    if (MyTrigger.IsValid() && !IsHaveBall) {
        MyTrigger->SetEnabled(true);
    }
}

float SoccerLevel2Player::StepEvery() const {
    return kSoccer.stepEveryLevel2;
}

}  // namespace minigames
