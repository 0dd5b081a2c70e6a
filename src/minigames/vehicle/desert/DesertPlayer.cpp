/*
 * Moves one figure of the hot-potato or snow round and takes it through passing, stuns and going
 * out. For a person, Update turns and animates while FixedUpdate moves; for a bot, FixedUpdate
 * either runs Sensors or leaves the movement to the steering. IsSMove gates both, and the
 * controller and the stun switch it. The dynamite travels through collisions: the carrier calls
 * DynamiteOn on the figure it bumps, which gives the controller the new name.
 */
#include "minigames/vehicle/desert/DesertPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "minigames/vehicle/desert/DesertGameController.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/camera/CameraShake.h"
#include "shell/seats/StickHeld.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

// Positive degrees turn anticlockwise: (1, 0) turned by 90 becomes (0, 1).
glm::vec2 Turned(glm::vec2 direction, float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {direction.x * c - direction.y * s, direction.x * s + direction.y * c};
}

}  // namespace

void DesertPlayer::Start() {
    if (!IsAIPlayer) {
        PlayerNumers = engine::Settings::GetInt("PlayerNumers");
    }
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        CameraShake = camera->GetComponent<shell::CameraShake>();
    }
    // Stand applies LastRotation from the first Update on; left at its identity default, it would
    // wipe out the facing the figure was spawned with.
    LastRotation = GetTransform().Rotation();
    if (Anim.IsValid()) {
        Anim->Play("PlayerStopAnimation");
    }
}

void DesertPlayer::PlayRandomOf(const engine::AudioClipPtr& a, const engine::AudioClipPtr& b) {
    // Range leaves out the 3, so it draws 1 or 2 and each clip has an even chance.
    const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? a : b;
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void DesertPlayer::Walking(float dt) {
    StepTimer += dt;
    if (StepTimer >= kDesert.stepEvery) {
        PlayRandomOf(Step1, Step2);
        StepTimer = 0.0f;
    }
    if (Anim.IsValid()) {
        Anim->Play("PlayerMoveChikkenAnimation");
    }
}

void DesertPlayer::Stand() {
    GetTransform().SetRotation(LastRotation);
    // Zeroed so that a fresh walk waits a full stepEvery before its first footstep.
    StepTimer = 0.0f;
    if (Anim.IsValid()) {
        Anim->Play("PlayerStopAnimation");
    }
}

void DesertPlayer::Update() {
    if (IsAIPlayer) {
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (!IsSMove || !shell::StickHeld(stick)) {
        Stand();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    Walking(dt);
    // A person's front is the up axis, hence the negated x in first place: stick (0, 1) gives 0
    // degrees, stick (1, 0) gives -90.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
    // The share is capped at 1, so a long frame lands on the wanted rotation instead of turning
    // past it.
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * kDesert.turnRate)));
}

void DesertPlayer::FixedUpdate() {
    if (IsAIPlayer) {
        // Passed on to the steering at each physics step, so code that stops a bot has to clear
        // IsSMove and nothing else.
        if (!IsSMove) {
            if (SteeringBasics.IsValid()) {
                SteeringBasics->IsSMove = false;
            }
            if (Anim.IsValid()) {
                Anim->Play("PlayerStopAnimation");
            }
        } else if (!IsSnowGame) {
            Sensors();
        } else if (SteeringBasics.IsValid()) {
            // In the snow the steering units alone move a bot: roaming, and stepping off a
            // stone's line.
            SteeringBasics->IsSMove = true;
        }
    } else if (IsSMove) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        GetTransform().Translate(glm::vec3(stick, 0.0f) * MoveSpeed * engine::Time::DeltaTime());
    }
    // The rotation the figure returns to when it stands or is stunned.
    LastRotation = GetTransform().Rotation();
}

bool DesertPlayer::ObstacleAhead(glm::vec2 origin, glm::vec2 direction, float length) const {
    // Only the one hit the ray returns is tested: if that is something other than a "car", the way
    // counts as clear.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction, length);
    return hit && hit.collider->GetGameObject().CompareTag("car");
}

void DesertPlayer::Sensors() {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    // True means an obstacle is ahead; the chase further down moves the bot only while this is
    // false.
    CanMove = false;
    const glm::vec2 here(GetTransform().Position());
    const glm::vec2 right(GetTransform().Right());
    const glm::vec2 up(GetTransform().Up());
    const glm::vec2 front = here + right * frontSensorPos.x + up * frontSensorPos.y;
    // The middle ray has no length limit, while the side rays end at SensorLenght and turn by the
    // same angle to either side. The first ray to find an obstacle spares the rest.
    const bool blocked = ObstacleAhead(front, right, engine::Physics2D::kUnbounded) ||
                         ObstacleAhead(front + up * FrontSideSensorPosition,
                                       Turned(right, kDesert.sideRayAngle), SensorLenght) ||
                         ObstacleAhead(front - up * FrontSideSensorPosition,
                                       Turned(right, -kDesert.sideRayAngle), SensorLenght);
    if (blocked) {
        StepTimer = 0.0f;
        CanMove = true;
        if (Anim.IsValid()) {
            Anim->Play("PlayerStopAnimation");
        }
        if (rb.IsValid()) {
            rb->SetVelocity(glm::vec2(0.0f));
        }
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = false;
        }
    }
    engine::GameObject* target = Puck.Get();
    if (target == nullptr) {
        return;
    }
    if (IsHaveBomb) {
        const float dt = engine::Time::DeltaTime();
        if (!CanMove) {
            // Redrawn at each physics step, which makes the chase uneven. With a = 0.8 and b = 0.9
            // the speed falls between 0.8 and 0.9 of MoveSpeed, and it does not exceed MoveSpeed.
            const float a = engine::Random::Range(kDesert.chaseSpeedLow, 1.0f);
            const float b = engine::Random::Range(kDesert.chaseSpeedLow, 1.0f);
            const float speed = engine::Random::Range(MoveSpeed * a, MoveSpeed * b);
            targetPosition = target->GetTransform().Position();
            const glm::vec2 offset = glm::vec2(targetPosition) - here;
            // A bot's front is its right axis, so the plain angle serves: a target straight above,
            // offset (0, 1), gives 90 degrees.
            GetTransform().SetRotation(TurnAboutZ(glm::degrees(std::atan2(offset.y, offset.x))));
            if (rb.IsValid()) {
                rb->MovePosition(engine::MoveTowards(here, glm::vec2(targetPosition), speed * dt));
            }
        }
        Walking(dt);
        // The chase sets the position itself, so the steering must not drive the body as well.
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = false;
        }
        return;
    }
    if (Anim.IsValid()) {
        Anim->Play("PlayerMoveChikkenAnimation");
    }
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = true;
    }
}

void DesertPlayer::SetBombShown(bool shown) {
    engine::SetActive(BombPrefab, shown);
}

// Makes this figure the carrier at once for the controller, so it is the one to explode if the
// fuse ends now. IsHaveBomb follows only after passableAfter; until then a bump does not pass the
// dynamite on and a bot does not chase.
void DesertPlayer::DynamiteOn() {
    SetBombShown(true);
    if (Controller.IsValid()) {
        Controller->SetBombPlayerName(GetGameObject().Name());
    }
    if (Source.IsValid() && bounce) {
        Source->PlayOneShot(bounce);
    }
    Invoke(&DesertPlayer::BombActive, kDesert.passableAfter);
}

void DesertPlayer::BombActive() {
    IsHaveBomb = true;
}

void DesertPlayer::DestroyPlayer() {
    // Two stones, or a stone and the fuse, in one step put a figure out once.
    if (out_) {
        return;
    }
    out_ = true;
    // Drops a pending BombActive or MoveOn, which would otherwise still be due on a figure that is
    // out.
    CancelInvoke();
    IsSMove = false;
    IsHaveBomb = false;
    if (!IsSnowGame && CameraShake.IsValid()) {
        CameraShake->shakeDuration = kDesert.shake;
    }
    const glm::vec3 at = GetTransform().Position();
    if (DiePrefab) {
        engine::Instantiate(DiePrefab, at, GetTransform().Rotation());
    }
    if (ExplosionPrefab) {
        engine::Instantiate(ExplosionPrefab, at, GetTransform().Rotation());
    }
    // Reported ahead of Destroy, because the controller works from the name of this object.
    if (Controller.IsValid()) {
        Controller->PlayerOut(GetGameObject().Name());
    }
    engine::Destroy(&GetGameObject());
}

void DesertPlayer::MoveOff() {
    IsSMove = false;
    engine::SetActive(DizzyPrefab, true);
    Invoke(&DesertPlayer::MoveOn, kDesert.stunLength);
    // A person gets the same from Stand, which Update calls while IsSMove is off. Update returns
    // early for a bot, so it is done here.
    if (IsAIPlayer) {
        GetTransform().SetRotation(LastRotation);
        StepTimer = 0.0f;
        if (Anim.IsValid()) {
            Anim->Play("PlayerStopAnimation");
        }
    }
}

void DesertPlayer::MoveOn() {
    // Hiding this also lets the next obstacle stun the figure again.
    engine::SetActive(DizzyPrefab, false);
    // A stun that outlasts the round leaves the figure standing.
    if (Controller.IsValid() && Controller->IsStart && !out_) {
        IsSMove = true;
    }
}

void DesertPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (out_) {
        return;
    }
    if (collision.CompareTag("Player")) {
        if (IsHaveBomb) {
            if (auto* other = collision.gameObject.IsValid()
                                  ? collision.gameObject->GetComponent<DesertPlayer>()
                                  : nullptr;
                other != nullptr && !other->IsOut()) {
                // The receiver's IsHaveBomb stays false until its BombActive, so a callback on its
                // side of this same bump cannot hand the dynamite straight back.
                other->DynamiteOn();
                IsHaveBomb = false;
                SetBombShown(false);
                // Counts passes made by the person in a game with one person, and only until the
                // achievement is recorded. Start leaves PlayerNumers at 0 for a bot.
                if (!IsAIPlayer && PlayerNumers == 1 &&
                    engine::Settings::GetInt(shell::AchievUnlock::Key(kAchievement)) == 0) {
                    ++BombCount;
                    if (BombCount >= kDesert.achievementPasses) {
                        shell::AchievUnlock::Unlock(kAchievement);
                    }
                }
            }
        }
        if (collision.ContactCount() > 0 && rb.IsValid()) {
            const glm::vec2 away = glm::vec2(GetTransform().Position()) - collision.GetContact(0).point;
            // Normalizing a zero vector would give no usable direction. Otherwise the push leads
            // from the contact to the centre: contact (1, 0) and centre (0.64, 0) give (-1, 0).
            if (glm::length(away) > 0.0f) {
                rb->AddForce(glm::normalize(away) * force, engine::ForceMode2D::Impulse);
            }
        }
    } else if (collision.CompareTag("car")) {
        PlayRandomOf(Drop1, Drop2);
        // A figure already stunned makes the sound but is not stunned afresh. A second MoveOff
        // would leave the first MoveOn pending, and that would end the new stun early.
        if (!DizzyPrefab.IsValid() || !DizzyPrefab->ActiveSelf()) {
            MoveOff();
        }
    }
}

}  // namespace minigames
