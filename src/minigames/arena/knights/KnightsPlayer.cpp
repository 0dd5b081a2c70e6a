/*
 * Drives a knight through walking, charging and dizziness, with IsMove, IsHit and IsDizzy as the
 * state its methods share. People are moved in Update from the stick, bots in FixedUpdate through
 * Sensors, and both charge through KnightsHit, which keeps the lance out until time runs out, it
 * hits something or the knight turns dizzy. A hit arrives in OnTriggerEnter2D, which pops a
 * balloon or calls ActivateDizzy on the other knight. A popped balloon is handed to the balloon
 * controller before the score is changed.
 */
#include "minigames/arena/knights/KnightsPlayer.h"

#include <cmath>

#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/TextRenderer.h"
#include "minigames/arena/knights/BallonsController.h"
#include "minigames/arena/knights/KnightsGameController.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/seats/CandyTextColor.h"
#include "shell/seats/StickHeld.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

}  // namespace

// Stays silent without a source, a clip list or a loaded clip. The empty list must be caught
// first, as there would be no index to draw; with three clips the draw gives 0, 1 or 2.
void KnightsPlayer::PlayRandom(const engine::Ref<engine::AudioSource>& source,
                               const std::vector<engine::AudioClipPtr>& clips, float volume) {
    if (!source.IsValid() || clips.empty()) {
        return;
    }
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (clip) {
        source->PlayOneShot(clip, volume);
    }
}

void KnightsPlayer::Start() {
    if (IsAiPlayer) {
        NeedTimer = engine::Random::Range(1.0f, 2.5f);
    } else {
        // Read for people alone, so a bot's count stays 0; Pop needs it to be 1 for the
        // achievement.
        PlayerNumers = engine::Settings::GetInt("PlayerNumers");
    }
    objectPooler = shell::ObjectPoller::Instance;
    if (Anim.IsValid()) {
        Anim->Play("KnightsStop");
    }
    StepTimer = 0.3f;
}

void KnightsPlayer::Step(float dt) {
    StepTimer += dt;
    if (StepTimer >= kKnights.stepEvery) {
        PlayRandom(Source, StepSound);
        StepTimer = 0.0f;
    }
}

void KnightsPlayer::Update() {
    if (!IsMove) {
        StepTimer = 0.0f;
        if (Anim.IsValid()) {
            Anim->Play("KnightsStop");
        }
        // FixedUpdate skips Sensors while IsMove is off, so the steering has to be stopped here or
        // the bot would keep roaming.
        if (IsAiPlayer) {
            Halt();
        }
        return;
    }
    if (IsDizzy || IsAiPlayer) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (!shell::StickHeld(stick)) {
        // IsHit blocks a second charge while the lance is out. KnightsHit also clears HitTime, so
        // a released stick does not charge again until the knight has walked once more.
        if (!IsHit && HitTime > kKnights.chargeAfter) {
            KnightsHit();
        }
        return;
    }
    // During a charge a held stick neither moves nor turns the knight, and the time does not count
    // towards the next charge.
    if (IsHit) {
        return;
    }
    HitTime += dt;
    Step(dt);
    if (Anim.IsValid()) {
        Anim->Play("KnightsMove");
    }
    GetTransform().Translate(glm::vec3(stick, 0.0f) * MoveSpeed * dt);
    // The angle turns the up axis onto the stick: pushed right (1, 0) gives -90 degrees, pushed up
    // (0, 1) gives 0.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
    // Covers part of the remaining turn each frame, a fifth at 0.02 s. The cap at 1 keeps a frame
    // longer than 0.1 s from turning past the wanted angle.
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * 10.0f)));
}

void KnightsPlayer::FixedUpdate() {
    if (IsAiPlayer && IsMove && !IsDizzy) {
        Sensors();
    }
}

// Leaves the bot's place and angle to Sensors, or holds it still when dizzy or stopped. It lasts
// until Roam switches both back.
void KnightsPlayer::Halt() {
    if (rb.IsValid()) {
        rb->SetFreezeRotation(true);
    }
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = false;
    }
}

void KnightsPlayer::Roam() {
    if (rb.IsValid()) {
        rb->SetFreezeRotation(false);
    }
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = true;
    }
    if (Anim.IsValid()) {
        Anim->Play("KnightsMove");
    }
    StepTimer = 0.0f;
}

// Runs one physics step of a bot: roam without a target or while the wait lasts, then chase, then
// charge once the lance is close. An ongoing charge is left alone.
void KnightsPlayer::Sensors() {
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    engine::GameObject* target = Puck.Get();
    if (target != nullptr && !target->ActiveInHierarchy()) {
        target = nullptr;  // a popped balloon waits switched off in its pool
    }
    if (IsHit) {
        return;
    }
    if (target == nullptr) {
        Roam();
        return;
    }
    // The wait grows only while there is a target, and starts again from 0 after a charge or a
    // dizzy spell.
    if (MoveTimer < NeedTimer) {
        MoveTimer += engine::Time::DeltaTime();
        Roam();
        return;
    }
    // Measured from the lance rather than the body, so the charge distance of 0.4 is the gap still
    // to be closed.
    const glm::vec3 lance = MyCol.IsValid() ? MyCol->GetTransform().Position() : GetTransform().Position();
    const glm::vec3 at = target->GetTransform().Position();
    if (glm::length(glm::vec2(at - lance)) <= kKnights.botChargeDistance || IsJump) {
        IsJump = true;
        KnightsHit();
        return;
    }
    const float a = engine::Random::Range(0.5f, 0.7f);
    const float b = engine::Random::Range(0.5f, 0.7f);
    // Both ends lie between 0.5 and 0.7 of MoveSpeed, so at 3.6 the chase runs at 1.8 to 2.52,
    // drawn anew each step.
    const float speed = engine::Random::Range(MoveSpeed * a, MoveSpeed * b);
    targetPosition = at;
    Halt();
    const glm::vec2 here(GetTransform().Position());
    const glm::vec2 offset = glm::vec2(at) - here;
    // No quarter turn is taken off as for people, because a bot faces along its right axis: a
    // target straight above gives 90 degrees.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(offset.y, offset.x)));
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, 0.05f));
    const glm::vec2 next = engine::MoveTowards(here, glm::vec2(at), speed * engine::Time::DeltaTime());
    if (rb.IsValid()) {
        rb->MovePosition(next);
    }
    if (Anim.IsValid()) {
        Anim->Play("KnightsMove");
    }
    Step(engine::Time::DeltaTime());
}

// Puts the lance out and pushes the knight once along its facing; ResetHit then ends the charge
// after 0.2 s.
void KnightsPlayer::KnightsHit() {
    if (MyCol.IsValid()) {
        MyCol->SetEnabled(true);
    }
    HitTime = 0.0f;
    IsHit = true;
    PlayRandom(JumpSource, JumpSound);
    // With a footstep every 0.5 s, the first one after the charge comes 0.2 s into the walk.
    StepTimer = 0.3f;
    if (rb.IsValid()) {
        // People face along their up axis, bots along their right axis.
        const glm::vec3 facing = IsAiPlayer ? GetTransform().Right() * kKnights.botChargeForce
                                            : GetTransform().Up() * kKnights.personChargeForce;
        rb->AddForce(glm::vec2(facing), engine::ForceMode2D::Force);
    }
    if (Anim.IsValid()) {
        Anim->Play("KnightsHit");
    }
    StartCoroutine(ResetHit());
}

// Ends the charge for a timeout, a hit or a dizzy spell. Calling it again does no harm, which
// matters because ResetHit still runs after an early end.
void KnightsPlayer::LanceOff() {
    if (MyCol.IsValid()) {
        MyCol->SetEnabled(false);
    }
    IsHit = false;
}

engine::Routine KnightsPlayer::ResetHit() {
    co_await engine::WaitForSeconds(kKnights.chargeLength);
    LanceOff();
    if (IsAiPlayer) {
        MoveTimer = 0.0f;
        IsJump = false;
        // The upper bound is left out, as in PlayRandom, so the next wait is 1 or 2 s; after a
        // dizzy spell it is 1, 2 or 3 s.
        NeedTimer = static_cast<float>(engine::Random::Range(1, 3));
    }
}

// A knight already dizzy is left as it is, so further hits neither lengthen the spell nor start a
// second ResetDizzy.
void KnightsPlayer::ActivateDizzy() {
    if (IsDizzy) {
        return;
    }
    if (IsAiPlayer) {
        Halt();
    }
    StepTimer = 0.3f;
    if (Anim.IsValid()) {
        Anim->Play("KnightsStop");
    }
    if (Dizzy.IsValid()) {
        Dizzy->SetActive(true);
    }
    // A knight struck in the middle of its own charge loses the lance and, below, its speed.
    LanceOff();
    if (rb.IsValid()) {
        rb->SetVelocity(glm::vec2(0.0f));
    }
    IsDizzy = true;
    StartCoroutine(ResetDizzy());
}

engine::Routine KnightsPlayer::ResetDizzy() {
    co_await engine::WaitForSeconds(kKnights.dizzyLength);
    IsDizzy = false;
    if (Dizzy.IsValid()) {
        Dizzy->SetActive(false);
    }
    if (IsAiPlayer) {
        MoveTimer = 0.0f;
        IsJump = false;
        NeedTimer = static_cast<float>(engine::Random::Range(1, 4));
    }
}

// Counts only while charging. LanceOff clears IsHit after the first hit, so another contact in the
// same physics step finds the lance gone and one charge takes one target.
void KnightsPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsDizzy || !IsHit) {
        return;
    }
    engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag("Box")) {
        Pop(object);
        LanceOff();
    } else if (object.CompareTag("Player") && &object != &GetGameObject()) {
        PlayRandom(BounceSource, bounceSound, 0.8f);
        if (auto* knight = object.GetComponent<KnightsPlayer>()) {
            knight->ActivateDizzy();
        }
        LanceOff();
    }
}

// Takes the balloon out of play, then either starts the bonus or replaces the balloon and scores.
// The smoke is placed before the balloon is switched off.
void KnightsPlayer::Pop(engine::GameObject& balloon) {
    PlayRandom(BounceSource, PopSound, 0.4f);
    if (objectPooler.IsValid()) {
        objectPooler->SpawnFromPool("Smoke", balloon.GetTransform().Position(),
                                    balloon.GetTransform().Rotation());
    }
    balloon.SetLayer(0);
    balloon.SetActive(false);
    if (!BallonsController.IsValid() || !Controller.IsValid()) {
        return;
    }
    // The rainbow balloon brings no point and no label. The taker's seat is set first, so that
    // SetBonus can use it.
    if (balloon.Name() == "Bonus") {
        BallonsController->PlayerNum = PlayerCount;
        BallonsController->SetBonus();
        return;
    }
    BallonsController->RespawnObject = &balloon;
    BallonsController->SpawnBalloons();
    engine::GameObject* label = objectPooler.IsValid()
                                    ? objectPooler->SpawnFromPool("Text", GetTransform().Position(),
                                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                                    : nullptr;
    // A balloon is the knight's own when both objects carry the same name, such as "PlayerRed".
    const bool own = balloon.Name() == GetGameObject().Name();
    if (label != nullptr) {
        // The text is drawn by the label's child, which rises and fades.
        if (auto* text = label->GetComponentInChildren<engine::TextRenderer>()) {
            text->SetText(own ? "+1" : "-1");
        }
        if (auto* tint = label->GetComponent<shell::CandyTextColor>()) {
            // Needs a name of at least six characters, since substr throws beyond the end.
            tint->ColorName = "Color" + GetGameObject().Name().substr(6);  // "PlayerRed" -> "ColorRed"
            tint->GetColor();
        }
    }
    if (!Controller->AddScore(PlayerCount, own ? 1 : -1)) {
        return;  // the round is over: a pop no longer counts
    }
    // Counts for a lone person until the setting is stored; the 30th own balloon unlocks it.
    if (own && PlayerNumers == 1 && !IsAiPlayer && engine::Settings::GetInt("Achive33") == 0) {
        ++KnightCount;
        if (KnightCount >= kKnights.achievementBalloons) {
            shell::AchievUnlock::Unlock(kAchievement);
        }
    }
}

// Handles the sounds of bumps with the body: a balloon touched without charging, or a wall met
// during a charge. Neither changes the score or the state.
void KnightsPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsDizzy) {
        return;
    }
    if (collision.CompareTag("Box") && !IsHit) {
        PlayRandom(BounceSource, ImpactSound, 0.2f);
    } else if (collision.CompareTag("Track1") && IsHit) {
        PlayRandom(BounceSource, bounceSound, 0.8f);
    }
}

}  // namespace minigames
