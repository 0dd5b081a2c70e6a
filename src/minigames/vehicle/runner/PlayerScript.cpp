/*
 * Drives one runner from the engine's callbacks: FixedUpdate sets the run speed and lets a bot
 * look ahead, while trigger and collision events start a dash or end the run. Flips from the
 * button and from Sensors both go through Flip, which keeps the current gravity in MyGravety so
 * that SpeedDown can put it back after a dash. IsJump is the bot's lock against flipping again,
 * set in Sensors and cleared by a delayed JumpOff. Finish and Fall both set done_, so the
 * Controller hears of a runner once.
 */
#include "minigames/vehicle/runner/PlayerScript.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/vehicle/runner/RunGameController.h"
#include "minigames/vehicle/runner/RunnerTuning.h"

namespace minigames {

namespace {

// Positive degrees turn counterclockwise: (1, 0) turned by 30 gives about (0.87, 0.5), and by -30
// about (0.87, -0.5).
glm::vec2 Turned(glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

}  // namespace

void PlayerScript::Start() {
    Source = GetComponent<engine::AudioSource>();
    rb = GetComponent<engine::Rigidbody2D>();
    if (MySR.IsValid()) {
        if (auto* sprite = MySR->GetComponent<engine::SpriteRenderer>()) {
            // The colour is copied once, so a later change of the sprite's colour does not reach
            // the afterimages.
            MyColor = sprite->GetColor().WithAlpha(0.15f);
        }
    }
    if (rb.IsValid()) {
        rb->SetGravityScale(kRunner.gravity);
    }
    MyGravety = kRunner.gravity;
}

void PlayerScript::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void PlayerScript::Update() {
    if (done_) {
        return;
    }
    if (IsSMove && IsSpeedUp == 1) {
        timer += engine::Time::DeltaTime();
        // Time left over when a dash ends stays in timer, so the first image of the next dash can
        // come sooner.
        if (timer >= kRunner.afterimageEvery) {
            SpawnAfterimage();
            timer = 0.0f;
        }
    }
}

void PlayerScript::SpawnAfterimage() {
    if (!SpeedPrefab || !MySR.IsValid()) {
        return;
    }
    engine::GameObject* image =
        engine::Instantiate(SpeedPrefab, MySR->GetTransform().Position(), glm::quat(1, 0, 0, 0));
    image->GetTransform().SetLocalScale(GetTransform().LocalScale());
    if (auto* sprite = image->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetColor(MyColor);
    }
}

// Mirrors the figure and turns its gravity round. NumCount is 0 while the runner is drawn to the
// floor and 1 while it is drawn to the ceiling: from 0, Flip(2.3) sets -2.3 and NumCount 1, and
// the next call sets 2.3 and 0 again. The scale is negated, not set, so it has to change together
// with NumCount.
void PlayerScript::Flip(float gravity) {
    glm::vec3 scale = GetTransform().LocalScale();
    scale.y = -scale.y;
    GetTransform().SetLocalScale(scale);
    if (NumCount == 1) {
        MyGravety = gravity;
        Play(Jump2);
        NumCount = 0;
    } else {
        MyGravety = -gravity;
        Play(Jump1);
        NumCount = 1;
    }
    if (rb.IsValid()) {
        rb->SetGravityScale(MyGravety);
    }
}

void PlayerScript::PlayerButton() {
    if (IsAIPlayer || IsSpeedUp == 1 || done_) {
        return;
    }
    Flip(kRunner.gravity);
}

void PlayerScript::AiPlayerJump() {
    if (!IsAIPlayer || done_) {
        return;
    }
    // Scheduled even when a dash refuses the flip below, because Sensors sets IsJump after this
    // call either way and the bot could otherwise stay locked.
    Invoke(&PlayerScript::JumpOff, kRunner.flipLock);
    if (IsSpeedUp == 1) {
        return;
    }
    Flip(kRunner.botGravity);
}

void PlayerScript::JumpOff() {
    IsJump = false;
}

void PlayerScript::SpeedDown() {
    IsSpeedUp = 0;
    if (rb.IsValid()) {
        // This drops the speed across the run as well; FixedUpdate puts the run speed back on the
        // next physics step.
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetGravityScale(MyGravety);
    }
}

void PlayerScript::FixedUpdate() {
    if (done_) {
        return;
    }
    // The run is the body's own speed along the figure's right axis, so the body slides along the
    // ground it stands on instead of being set down anew each frame; gravity is left as it is.
    if (rb.IsValid()) {
        const float speed = !IsSMove ? 0.0f : IsSpeedUp == 1 ? Movespeed * kRunner.dashFactor : Movespeed;
        const glm::vec2 right = glm::vec2(GetTransform().Right());
        const glm::vec2 velocity = rb->Velocity();
        // Replaces only the part of the velocity that lies along right. With right (1, 0), speed
        // 4.5 and velocity (2, -3), the dot product is 2 and the result is (4.5, -3), so a fall
        // goes on undisturbed.
        rb->SetVelocity(right * speed + velocity - right * glm::dot(velocity, right));
    }
    if (IsAIPlayer && IsSMove) {
        Sensors();
    }
}

// The order of the rays matters: a flip by one sets IsJump, and the later ones then skip their own
// flip until the lock clears. The distances for rays 1 to 3 are drawn anew on each step, so bots
// do not all react at the same spot.
void PlayerScript::Sensors() {
    const glm::vec2 p = glm::vec2(GetTransform().Position());
    const glm::vec2 up = glm::vec2(GetTransform().Up());
    const glm::vec2 right = glm::vec2(GetTransform().Right());
    const glm::vec3 f = frontSensorPos;
    auto flip = [&] {
        AiPlayerJump();
        IsJump = true;
    };
    using engine::Physics2D;
    // 1: straight ahead from the middle.
    if (const engine::RaycastHit2D hit = Physics2D::Raycast(p, right, Physics2D::kUnbounded, layerMask)) {
        const std::string& tag = hit.collider->GetGameObject().Tag();
        // An obstacle 2 units away passes this draw about 54 times in 100, one closer than 0.3
        // surely. "Track1" gets the second draw as well, so below 3.5 it is sure to count as near.
        const bool near = hit.distance <= engine::Random::Range(0.3f, 4.0f);
        const bool nearSaw = hit.distance <= engine::Random::Range(3.5f, 4.3f);
        if ((near && !IsJump && tag != "Hazard") || (nearSaw && !IsJump && tag == "Track1")) {
            flip();
        }
    }
    // 2 and 3: low and high, for what is right in front.
    const glm::vec2 p2 = p + up * f.y;
    // With the default f.y of -0.37, p2 lies below the middle of the figure and p3 above it; a
    // positive value would swap them.
    if (const engine::RaycastHit2D hit = Physics2D::Raycast(p2, right, Physics2D::kUnbounded, layerMask)) {
        if (hit.distance <= engine::Random::Range(0.2f, 0.5f) && !IsJump) {
            flip();
        }
        // The ray has no length limit, so "Ground2" locks the flips from any distance once it is
        // the first thing hit. No flip is made here, so the unlocking has to be scheduled
        // separately.
        if (hit.collider->GetGameObject().Tag() == "Ground2" && !IsJump) {
            IsJump = true;
            Invoke(&PlayerScript::JumpOff, kRunner.groundTwoLock);
        }
    }
    const glm::vec2 p3 = p - up * f.y;
    if (const engine::RaycastHit2D hit = Physics2D::Raycast(p3, right, Physics2D::kUnbounded, layerMask)) {
        if (hit.distance <= engine::Random::Range(0.2f, 0.5f) && !IsJump) {
            flip();
        }
    }
    // 4 and 5: is there ground below and above, a little ahead?
    const glm::vec2 p4 = p3 + right * f.x;
    // A miss flips the bot only if the flag of the other side is false too. For this ray that is
    // IsGound2 from an earlier step; for the upward ray below it is the IsGound just set here.
    // "Ground3" counts as no ground.
    if (const engine::RaycastHit2D hit = Physics2D::Raycast(p4, -up, Physics2D::kUnbounded, probeMask)) {
        IsGound = hit.collider->GetGameObject().Tag() != "Ground3";
    } else if (!IsJump) {
        IsGound = false;
        if (!IsGound2) {
            flip();
        }
    }
    if (const engine::RaycastHit2D hit = Physics2D::Raycast(p4, up, Physics2D::kUnbounded, probeMask)) {
        IsGound2 = hit.collider->GetGameObject().Tag() != "Ground3";
    } else if (!IsJump) {
        IsGound2 = false;
        if (!IsGound) {
            flip();
        }
    }
    // 6 and 7: something deadly on a diagonal ahead holds the next flip back.
    const float w = FrontSideSensorPosition;
    // These two rays come last, so the lock they set holds back later steps, not a flip already
    // made in this one. The first reaches without limit, the second only as far as SensorLenght.
    if (const engine::RaycastHit2D hit =
            Physics2D::Raycast(p4 + up * w, Turned(right, 30.0f), Physics2D::kUnbounded, layerMask)) {
        if (hit.collider->GetGameObject().Tag() == "Finish") {
            IsJump = true;
            Invoke(&PlayerScript::JumpOff, kRunner.flipLock);
        }
    }
    if (const engine::RaycastHit2D hit =
            Physics2D::Raycast(p4 - up * w, Turned(right, -30.0f), SensorLenght, layerMask)) {
        if (hit.collider->GetGameObject().Tag() == "Finish") {
            IsJump = true;
            Invoke(&PlayerScript::JumpOff, kRunner.flipLock);
        }
    }
}

void PlayerScript::Finish() {
    if (done_) {
        return;
    }
    // AddNameWinner can end the whole round before it returns, so done_ is set first and the
    // object is destroyed last.
    done_ = true;
    if (FinishStarsPrefab) {
        engine::Instantiate(FinishStarsPrefab, GetTransform().Position(), GetTransform().Rotation());
    }
    if (Controller.IsValid()) {
        Controller->AddNameWinner(GetGameObject().Name());
    }
    engine::Destroy(&GetGameObject());
}

void PlayerScript::Fall(engine::GameObject& at) {
    // A runner touching two deadly things in one step falls once.
    if (done_) {
        return;
    }
    done_ = true;
    if (DeathPrefab) {
        engine::Instantiate(DeathPrefab, GetTransform().Position(), glm::quat(1, 0, 0, 0), &at);
    }
    if (Controller.IsValid()) {
        Controller->AddNameLuser(GetGameObject().Name());
    }
    engine::Destroy(&GetGameObject());
}

void PlayerScript::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.GetGameObject();
    const std::string& tag = object.Tag();
    if (tag == "SpeedUp" && !done_) {
        if (rb.IsValid()) {
            // Without gravity nothing pulls the runner off its line during the dash. MyGravety
            // cannot change meanwhile, as both ways to a flip check IsSpeedUp, so SpeedDown
            // restores the right direction.
            rb->SetGravityScale(0.0f);
        }
        IsSpeedUp = 1;
        if (auto* pad = object.GetComponent<engine::AudioSource>(); pad != nullptr && Powerup) {
            pad->PlayOneShot(Powerup);
        }
        Invoke(&PlayerScript::SpeedDown, kRunner.dashLength);
    } else if (tag == "FinishLine") {
        Finish();
    } else if (tag == "Finish") {
        // The tag "Finish" marks deadly things; the end of the course is tagged "FinishLine".
        Fall(object);
    }
}

void PlayerScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject.IsValid()) {
        return;
    }
    const std::string& tag = collision.Tag();
    if (tag == "Finish" || tag == "Track1") {
        Fall(*collision.gameObject);
    } else if ((tag == "Ground" || tag == "Ground2" || tag == "Ground3") && DustPrefab &&
               !collision.contacts.empty()) {
        // The dust takes over the runner's scale, so at the ceiling it is mirrored like the
        // figure.
        engine::GameObject* dust = engine::Instantiate(DustPrefab, {collision.contacts.front().point, 0.0f},
                                                       GetTransform().Rotation());
        dust->GetTransform().SetLocalScale(GetTransform().LocalScale());
    }
}

}  // namespace minigames
