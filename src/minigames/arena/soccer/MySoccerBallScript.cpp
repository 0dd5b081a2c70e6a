/*
 * Decides when a carried ball changes hands. Showing the ball starts a guard time, Update runs it
 * down, and contacts count only once it has dropped far enough. HandOver gives the ball to the
 * taker and then takes it from the carrier, while a keeper's catch does the same inside the
 * collision handler.
 */
#include "minigames/arena/soccer/MySoccerBallScript.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/soccer/GoalkeeperScript.h"
#include "minigames/arena/soccer/SoccerPlayer.h"
#include "minigames/arena/soccer/SoccerTuning.h"

namespace minigames {

void MySoccerBallScript::OnEnable() {
    LiveTime = kSoccer.tackleGuard;
}

void MySoccerBallScript::Update() {
    if (LiveTime > 0.0f) {
        LiveTime -= engine::Time::DeltaTime();
    }
    if (!IsGoalkeeperBall && Anim.IsValid()) {
        Anim->Play(SpinClip());
        Anim->SetSpeed(SpinClip(), Speed / 3.0f);
    }
}

bool MySoccerBallScript::HandOver(::minigames::SoccerPlayer& taker, bool steal) {
    // A keeper's ball has no SoccerPlayer, so it is refused here too.
    if (IsNotDestroy || !SoccerPlayer.IsValid() || &taker == SoccerPlayer.Get() || taker.IsHaveBall) {
        return false;
    }
    // Set before either player is called, so a second contact can't hand over the same ball.
    IsNotDestroy = true;
    if (steal) {
        taker.SetBall();
    } else {
        taker.PushBall();
    }
    SoccerPlayer->RemoveMyBall();
    return true;
}

void MySoccerBallScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsGoalkeeperBall || IsNotDestroy || LiveTime > 0.0f || !collision.gameObject.IsValid()) {
        return;
    }
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag("Player")) {
        if (auto* tackler = other.GetComponentInParent<::minigames::SoccerPlayer>()) {
            // The roll is skipped when PlayerMoveWithBall is false, so that tackler always steals.
            // The upper bound 100 is never drawn.
            const bool steal =
                !tackler->PlayerMoveWithBall || engine::Random::Range(1, 100) <= kSoccer.stealChance;
            HandOver(*tackler, steal);
        }
    } else if (other.CompareTag("Rocket")) {
        if (auto* keeper = other.GetComponentInParent<GoalkeeperScript>();
            keeper != nullptr && !keeper->IsHaveBall) {
            IsNotDestroy = true;
            keeper->SetBall();
            if (SoccerPlayer.IsValid()) {
                SoccerPlayer->RemoveMyBall();
            }
        }
    }
}

void MySoccerBall2::OnTriggerEnter2D(engine::Collider2D& other) {
    // LiveTime counts down, so a guard of 1 second and a limit of 0.5 open the ball after half a
    // second.
    if (!other.GetGameObject().CompareTag("Line1") || LiveTime > kSoccer.handOverGuard) {
        return;
    }
    if (auto* taker = other.GetGameObject().GetComponentInParent<::minigames::SoccerPlayer>()) {
        HandOver(*taker, true);
    }
}

}  // namespace minigames
