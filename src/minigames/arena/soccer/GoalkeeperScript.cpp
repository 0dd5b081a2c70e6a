/*
 * Drives a goalkeeper through three states: following the ball, holding it and kicking it.
 * FixedUpdate slides the body towards the ball that the sensor reports, and SetBall starts a hold
 * of random length with the kick direction already chosen. Update counts the hold down and calls
 * KickTheBall, which spawns a free ball from the pool. KickAnimation then keeps the keeper still
 * until RestartState clears it.
 */
#include "minigames/arena/soccer/GoalkeeperScript.h"

#include <algorithm>

#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/arena/soccer/SoccerTuning.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void GoalkeeperScript::Start() {
    objectPooler = shell::ObjectPoller::Instance;
    lastPosition = GetTransform().Position();
}

void GoalkeeperScript::Play(const char* clip) {
    if (Anim.IsValid()) {
        Anim->Play(clip);
    }
}

void GoalkeeperScript::FixedUpdate() {
    const glm::vec3 here = GetTransform().Position();
    // This is the distance covered since the last fixed step, not a speed per second. It is
    // updated even while IsMove is off, so no jump is measured when movement resumes.
    MoveSpeed = glm::length(here - lastPosition);
    lastPosition = here;
    if (!IsMove) {
        return;
    }
    Puck = GameObjectSens.IsValid() ? GameObjectSens->Puck : engine::ObjectRef();
    engine::GameObject* puck = Puck.Get();
    if (puck == nullptr || !puck->ActiveInHierarchy()) {
        if (!KickAnimation) {
            Play("GoalKeeperStandAnimation");
        }
        return;
    }
    if (IsHaveBall) {
        if (!KickAnimation) {
            Play("GoalKeeperStandAnimation");
        }
        return;
    }
    if (KickAnimation) {
        return;
    }
    // Drawn anew each step, so the slide is uneven: with Speed 2.6 the lower limit lies between
    // 1.82 and 2.08.
    const float pace = engine::Random::Range(Speed * engine::Random::Range(0.7f, 0.8f), Speed);
    // World positions: the keeper follows the ball's height and never leaves its box.
    targetPosition = {std::clamp(here.x, playerBoundary.Left, playerBoundary.Right),
                      std::clamp(puck->GetTransform().Position().y, playerBoundary.Down, playerBoundary.Up)};
    if (rb.IsValid()) {
        rb->MovePosition(
            engine::MoveTowards(glm::vec2(here), targetPosition, pace * engine::Time::DeltaTime()));
    }
    if (MoveSpeed > 0.01f && Anim.IsValid()) {
        Anim->Play("GoalKeeperMoveAnimation");
        Anim->SetSpeed("GoalKeeperMoveAnimation", MoveSpeed * 40.0f);
    }
}

void GoalkeeperScript::Update() {
    if (!IsHaveBall) {
        return;
    }
    BallTimer += engine::Time::DeltaTime();
    if (BallTimer >= NeedTimer) {
        KickAnimation = true;
        KickTheBall();
        IsHaveBall = false;
    }
}

void GoalkeeperScript::SetBall() {
    // These angles turn the up axis, along which the ball flies: red's range lies around 90
    // degrees, towards -x, and the other around 270, towards +x.
    const float angle =
        IsRed ? engine::Random::Range(-314.992f, -215.912f) : engine::Random::Range(225.021f, 320.723f);
    RandomRotation = engine::QuaternionFromEuler({0.0f, 0.0f, angle});
    BallTimer = 0.0f;
    NeedTimer = engine::Random::Range(kSoccer.keeperHoldMin, kSoccer.keeperHoldMax);
    IsHaveBall = true;
    engine::SetActive(MyBall, true);
    Play("GoalKeeperStandAnimation");
}

void GoalkeeperScript::KickTheBall() {
    Play("GoalKickAnimation");
    if (Source.IsValid()) {
        const engine::AudioClipPtr& clip = engine::Random::Range(0, 2) == 0 ? Ball1 : Ball2;
        if (clip) {
            Source->PlayOneShot(clip);
        }
    }
    // The held ball is solid, so it is hidden before the new one appears in the same place.
    engine::SetActive(MyBall, false);
    if (objectPooler.IsValid() && MyBall.IsValid()) {
        objectPooler->SpawnFromPool("Ball", MyBall->GetTransform().Position(), RandomRotation);
    }
    Invoke(&GoalkeeperScript::RestartState, 0.3f);
}

void GoalkeeperScript::RestartState() {
    KickAnimation = false;
}

}  // namespace minigames
