/*
 * Drives one player, person or bot, and the ball it holds. FixedUpdate moves a person by the stick
 * or lets a bot decide in Sensors; Update handles a person's turning, step sounds and release of
 * the ball. Pick-ups and steals both go through TakeBall, and throws through Throw, which hands
 * the player's name and current zone value to the ball. IsHaveBall, the visibility of MyBall and
 * the figure's tag describe the same state, "Rocket" with a ball and "Player" without, and must
 * change together, apart from the short delay before a person's throw.
 */
#include "minigames/arena/basketball/BasketballPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/basketball/BallPrefabScript.h"
#include "minigames/arena/basketball/BasketballTuning.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/seats/StickHeld.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

// These must match the clip names given to the figure's Animation.
constexpr const char* kMoveClip = "PlayerMoveChikkenAnimation";
constexpr const char* kStopClip = "PlayerStopAnimation";

}  // namespace

void BasketballPlayer::Start() {
    objectPooler = shell::ObjectPoller::Instance;
    // The carried ball takes its player's name, so the steal check and the bots' target check can
    // tell a player's own ball from another's.
    if (MyBall.IsValid()) {
        MyBall->SetName(GetGameObject().Name());
    }
    if (MyBallCollider.IsValid()) {
        MyBallCollider->SetEnabled(false);
    }
    LastRotation = GetTransform().Rotation();
    Play(kStopClip);
}

void BasketballPlayer::Play(const char* clip) {
    if (Anim.IsValid()) {
        Anim->Play(clip);
    }
}

// A bot faces along its right axis.
void BasketballPlayer::FaceRightAxisTo(const glm::vec3& target, float share) {
    const glm::vec2 offset = glm::vec2(target - GetTransform().Position());
    // A target at the player's own position gives no direction, so the facing stays.
    if (glm::length(offset) < 1e-5f) {
        return;
    }
    // Measured from the right axis: a target straight above, offset (0, 1), gives 90 degrees.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(offset.y, offset.x)));
    GetTransform().SetRotation(share >= 1.0f ? wanted : glm::slerp(GetTransform().Rotation(), wanted, share));
}

void BasketballPlayer::FixedUpdate() {
    if (IsAIPlayer) {
        if (!IsMove) {
            if (SteeringBasics.IsValid()) {
                SteeringBasics->IsSMove = false;
            }
            StepTimer = 0.0f;
            Play(kStopClip);
        } else {
            Sensors();
        }
    } else if (IsMove) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        GetTransform().Translate(glm::vec3(stick, 0.0f) * MoveSpeed * engine::Time::DeltaTime());
    }
    // Update puts a resting person back to this rotation, so the facing holds once the stick is
    // let go.
    LastRotation = GetTransform().Rotation();
}

// The carried ball looks like the kind held.
void BasketballPlayer::ShowKind() {
    if (BallNum == shownKind_ || !MyBall.IsValid()) {
        return;
    }
    shownKind_ = BallNum;
    if (auto* image = MyBall->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        image->SetSprite("Basketball" + std::to_string(std::clamp(BallNum, 1, 3)));
    }
}

void BasketballPlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    // Polled each frame because BallNum is set only after TakeBall has run, both on a pick-up and
    // on a steal.
    if (IsHaveBall) {
        ShowKind();
    }
    if (JumpTimer > 0.0f) {
        JumpTimer -= dt;
    }
    if (IsAIPlayer) {
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    const bool held = shell::StickHeld(stick);
    if (!held) {
        // IsClick records that the stick was held with the ball in hand, so a ball received with
        // the stick at rest waits for a push and a release. IsHaveBall drops at once, which rules
        // out a steal during the delay, while BallNum stays for Throw to use.
        if (IsHaveBall && IsClick) {
            // Let go after moving with the ball: the throw leaves the hands a moment later.
            IsHaveBall = false;
            if (MyBallCollider.IsValid()) {
                MyBallCollider->SetEnabled(false);
            }
            engine::SetActive(MyBall, false);
            IsClick = false;
            Invoke(&BasketballPlayer::GetBall, kBasketball.throwDelay);
        } else if (Anim.IsValid() && Anim->IsPlaying(kMoveClip)) {
            Play(kStopClip);
        }
    } else if (IsHaveBall) {
        IsClick = true;
    }
    if (!held || !IsMove) {
        GetTransform().SetRotation(LastRotation);
        StepTimer = 0.0f;
        return;
    }
    StepTimer += dt;
    if (StepTimer >= kBasketball.stepEvery) {
        StepTimer = 0.0f;
        if (Source.IsValid()) {
            const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? Step1 : Step2;
            if (clip) {
                Source->PlayOneShot(clip);
            }
        }
    }
    Play(kMoveClip);
    // Measured from the up axis, a person's front: stick right (1, 0) gives -90 degrees, stick up
    // (0, 1) gives 0.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * 10.0f)));
}

void BasketballPlayer::Throw() {
    BallPrefabScript* ball = nullptr;
    if (BallNum >= 1 && BallNum <= 3 && objectPooler.IsValid() && BallPrefabTransform.IsValid()) {
        const engine::Transform& from = BallPrefabTransform->GetTransform();
        if (engine::GameObject* made = objectPooler->SpawnFromPool("Ball" + std::to_string(BallNum),
                                                                   from.Position(), from.Rotation())) {
            MyBallPrefab = made->GetComponent<BallPrefabScript>();
        }
    }
    ball = MyBallPrefab.Get();
    if (ball == nullptr) {
        return;
    }
    // The name decides which seat scores and lets a bot ignore its own throw. ScoreCount is read
    // now, so a person's throw is worth the zone value at the end of the delay, not at the release
    // of the stick.
    ball->GetGameObject().SetName(GetGameObject().Name());
    ball->PushTheBall();
    ball->ScoreCount = ScoreCount;
}

// Runs after a person's throw delay. The "Player" tag returns only here, so loose balls don't go
// to the thrower in the meantime.
void BasketballPlayer::GetBall() {
    GetGameObject().SetTag("Player");
    Throw();
}

// Leaves BallNum to the caller, which sets it right afterwards. For a bot it also draws the
// holding time that Sensors counts down to the throw.
void BasketballPlayer::TakeBall() {
    if (IsAIPlayer) {
        if (rb.IsValid()) {
            rb->SetFreezeRotation(false);
        }
        Roam();
        StepTimer = 0.0f;
        HoopTimer = engine::Random::Range(kBasketball.botHoldMin, kBasketball.botHoldMax);
    }
    engine::SetActive(MyBall, true);
    IsHaveBall = true;
    GetGameObject().SetTag("Rocket");
}

void BasketballPlayer::SetBall() {
    TakeBall();
}

void BasketballPlayer::DisableMyBall() {
    IsHaveBall = false;
    // If this stayed set, the next ball taken with the stick at rest would be thrown at once.
    IsClick = false;
    engine::SetActive(MyBall, false);
    GetGameObject().SetTag("Player");
}

void BasketballPlayer::ActiveCollider() {
    // The ball may have been lost or thrown during the delay, hence the check.
    if (MyBallCollider.IsValid() && IsHaveBall) {
        MyBallCollider->SetEnabled(true);
    }
}

void BasketballPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject.IsValid()) {
        return;
    }
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag("Finish") && !IsHaveBall && other.Name() != GetGameObject().Name()) {
        auto* victim = other.GetComponentInParent<BasketballPlayer>();
        // The victim must still hold its ball, so a ball already taken by someone else can't be
        // taken twice.
        if (victim != nullptr && victim != this && victim->IsHaveBall) {
            TakeBall();
            Invoke(&BasketballPlayer::ActiveCollider, kBasketball.stolenColliderBack);
            BallNum = victim->BallNum;
            victim->DisableMyBall();
        }
    }
    // Pushes this player away from the contact. Carriers are tagged "Rocket", so bumping into one
    // gives no push here.
    if (other.CompareTag("Player") && !collision.contacts.empty() && rb.IsValid()) {
        const glm::vec2 away = glm::vec2(GetTransform().Position()) - collision.contacts.front().point;
        if (glm::length(away) > 1e-5f) {
            rb->AddForce(glm::normalize(away) * force, engine::ForceMode2D::Force);
        }
    }
}

void BasketballPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsLevel2) {
        return;
    }
    const std::string& tag = other.GetGameObject().Tag();
    if (tag == "Line1" || tag == "Line2" || tag == "Line3") {
        // "Line3" gives 3. The value holds until another zone is entered.
        ScoreCount = tag.back() - '0';
    }
}

void BasketballPlayer::OnTriggerStay2D(engine::Collider2D& other) {
    if (!IsLevel2) {
        return;
    }
    const std::string& tag = other.GetGameObject().Tag();
    const bool zone = tag == "Line1" || tag == "Line2" || tag == "Line3";
    // On the second court a zone counts only while its digit equals PosNum: with PosNum 2, "Line2"
    // gives 2 and "Line3" gives 0.
    ScoreCount = zone && tag.back() - '0' == PosNum ? PosNum : 0;
}

void BasketballPlayer::Roam() {
    if (rb.IsValid()) {
        rb->SetFreezeRotation(false);
    }
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = true;
    }
}

// Picks a random throwing spot for a bot from the list of the zone in PosNum. With four spots the
// index runs from 0 to 3. An empty list or a PosNum outside 1 to 3 leaves the earlier target in
// place.
void BasketballPlayer::SetPosition() {
    if (!IsAIPlayer) {
        return;
    }
    const std::vector<glm::vec3>* spots[] = {&TransformPoints1, &TransformPoints2, &TransformPoints3};
    if (PosNum >= 1 && PosNum <= 3 && !spots[PosNum - 1]->empty()) {
        const std::vector<glm::vec3>& choices = *spots[PosNum - 1];
        targetTransformPosition =
            choices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
    }
}

// A bot's decisions for one physics step. Without a ball it rests, chases what its sensor found,
// or roams. With one, HoopTimer sets the phase: above aimFor it keeps moving, from aimFor down to
// 0 it stands facing the hoop, and at 0 it throws. With a HoopTimer of 2 and an aim time of 0.5,
// it moves for 1.5 s and aims for 0.5 s.
void BasketballPlayer::Sensors() {
    const float dt = engine::Time::DeltaTime();
    // Takes over from the steering, which is switched off so that the two don't both move the
    // body. The pace is drawn anew each step at roughly 70 to 80 percent of MoveSpeed, and
    // MoveTowards stops at the target instead of passing it.
    auto chase = [&](const glm::vec3& target) {
        const float f1 = engine::Random::Range(0.7f, 0.8f);
        const float f2 = engine::Random::Range(0.7f, 0.8f);
        const float pace = engine::Random::Range(MoveSpeed * f1, MoveSpeed * f2);
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = false;
        }
        if (rb.IsValid()) {
            rb->SetFreezeRotation(true);
            targetPosition = target;
            FaceRightAxisTo(target, 1.0f);
            rb->MovePosition(
                engine::MoveTowards(glm::vec2(GetTransform().Position()), glm::vec2(target), pace * dt));
        }
        Play(kMoveClip);
    };
    if (!IsHaveBall) {
        Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
        engine::GameObject* puck = Puck.Get();
        if (puck != nullptr && (!puck->ActiveInHierarchy() || puck->Name() == GetGameObject().Name())) {
            puck = nullptr;  // a ball in its pool, or this bot's own last throw still in the air
        }
        // The rest after a throw, counted down in Update.
        if (JumpTimer > 0.0f) {
            return;
        }
        if (puck != nullptr) {
            chase(puck->GetTransform().Position());
        } else {
            Roam();
            Play(kMoveClip);
            StepTimer = 0.0f;
        }
        return;
    }
    HoopTimer -= dt;
    const float aimFor = IsLevel2 ? kBasketball.botAimLevel2 : kBasketball.botAim;
    if (IsLevel2 && targetTransformPosition) {
        chase(*targetTransformPosition);
        if (glm::length(glm::vec2(*targetTransformPosition - GetTransform().Position())) <=
            kBasketball.spotReach) {
            targetTransformPosition.reset();
            // Reaching the spot skips the rest of the holding time and starts the aim in this same
            // step.
            HoopTimer = aimFor;
        }
    }
    if (HoopTimer > 0.0f && HoopTimer <= aimFor) {
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = false;
        }
        if (rb.IsValid()) {
            rb->SetFreezeRotation(false);
            rb->SetVelocity(glm::vec2(0.0f));
        }
        HooptargetPosition = HoopTransform;
        if (Anim.IsValid() && Anim->IsPlaying(kMoveClip)) {
            Play(kStopClip);
        }
        FaceRightAxisTo(HoopTransform, 1.0f);
    } else if (HoopTimer <= 0.0f) {
        if (MyBallCollider.IsValid()) {
            MyBallCollider->SetEnabled(false);
        }
        engine::SetActive(MyBall, false);
        JumpTimer = kBasketball.botRest;
        // The release point shares the bot's right axis, so the ball flies where the aim phase
        // turned the bot. Unlike a person's, this throw has no delay.
        Throw();
        StepTimer = 0.0f;
        GetGameObject().SetTag("Player");
        IsHaveBall = false;
        targetTransformPosition.reset();
    }
}

}  // namespace minigames
