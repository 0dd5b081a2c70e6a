/*
 * Takes a pooled ball from launch to goal: OnObjectSpawn sets it off, FixedUpdate records its
 * velocity, and the collision callback works out each bounce from that record. A goal reports its
 * seat to the controller and schedules the ball's switch to inactive. JoinPlay and LeavePlay run
 * later through Invoke, so a respawn has to cancel whatever is still pending.
 */
#include "minigames/vehicle/bumper/MetalBallScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider2D.h"
#include "minigames/vehicle/bumper/BumperBall.h"
#include "minigames/vehicle/bumper/BumperCarGameController.h"
#include "minigames/vehicle/bumper/BumperTuning.h"

namespace minigames {

void MetalBallScript::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void MetalBallScript::OnObjectSpawn() {
    // A ball taken over from the pool forgets the plans of its last time in play.
    CancelInvoke();
    GetGameObject().SetLayer(kBumperNewBallLayer);
    Play(SpawnSound);
    if (rb.IsValid()) {
        rb->SetVelocity(glm::vec2(GetTransform().Up()) * Speed);
        // Seeds the record, so a hit before the next FixedUpdate still bounces from the launch
        // velocity.
        oldVel = rb->Velocity();
    }
    Invoke(&MetalBallScript::JoinPlay, kBumper.spawnLayerFor);
}

void MetalBallScript::JoinPlay() {
    GetGameObject().SetLayer(kBumperBallLayer);
}

void MetalBallScript::LeavePlay() {
    GetGameObject().SetActive(false);
}

void MetalBallScript::FixedUpdate() {
    if (rb.IsValid()) {
        oldVel = rb->Velocity();
        mySpeed = glm::length(oldVel);
    }
}

void MetalBallScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!rb.IsValid()) {
        return;
    }
    const glm::vec2 bounced = Bounced(oldVel, rb->Velocity(), collision);
    if (collision.CompareTag("Player")) {
        // With the class comment's figures, a ball at speed 4 leaves its first car at 6 and, no
        // longer under 5, gets no boost from the next one.
        rb->SetVelocity(mySpeed < kBumper.metalBoostBelow ? bounced * kBumper.metalCarBoost : bounced);
        Play(HitSound3);
    } else {
        rb->SetVelocity(bounced);
        Play(engine::Random::Range(1, 3) == 1 ? HitSound1 : HitSound2);
    }
}

void MetalBallScript::OnTriggerEnter2D(engine::Collider2D& other) {
    const int seat = SeatOfGoalTag(other.GetGameObject().Tag());
    if (seat < 0) {
        return;
    }
    if (BGC.IsValid()) {
        BGC->GoalOn(seat);
    }
    Invoke(&MetalBallScript::LeavePlay, kBumper.leaveAfterGoal);
    Play(engine::Random::Range(1, 3) == 1 ? TriggerSound1 : TriggerSound2);
}

}  // namespace minigames
