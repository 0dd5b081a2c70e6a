/*
 * Runs a ball's life through flags and a chain of delayed calls. PushTheBall resets the flags and
 * launches the ball; a collision or the hoop trigger ends the flight by setting IsShoting, which
 * is false while a throw flies; timed calls then play the bounces. ChangeSize picks the size
 * toward which Update eases the scale. A pick-up sets IsDestroy, and contacts are ignored from
 * then until the next PushTheBall. The ball must bear its thrower's name, because the score goes
 * to the seat read from it.
 */
#include "minigames/arena/basketball/BallPrefabScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/basketball/BasketBallGameController.h"
#include "minigames/arena/basketball/BasketballPlayer.h"
#include "minigames/arena/basketball/BasketballTuning.h"
#include "minigames/arena/basketball/CarAlarmScript.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

// For whole numbers Range leaves out its upper bound, so this draws 1 or 2. The result refers to
// one of the arguments, which must outlive it.
const engine::AudioClipPtr& EitherOf(const engine::AudioClipPtr& one, const engine::AudioClipPtr& two) {
    return engine::Random::Range(1, 3) == 2 ? two : one;
}

}  // namespace

void BallPrefabScript::Awake() {
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        Controller = camera->GetComponent<BasketBallGameController>();
    }
}

void BallPrefabScript::Start() {
    CenterPos = engine::GameObject::FindWithTag("Chikken");
    GetTransform().SetLocalScale(NormalSize);
    objectPooler = shell::ObjectPoller::Instance;
}

void BallPrefabScript::SetOrders(int image, int shadow) {
    if (Image.IsValid()) {
        Image->SetSortingOrder(image);
    }
    if (Shadow.IsValid()) {
        Shadow->SetSortingOrder(shadow);
    }
}

void BallPrefabScript::PlayHit() {
    if (Source.IsValid()) {
        if (const engine::AudioClipPtr& clip = EitherOf(Hit1, Hit2)) {
            Source->PlayOneShot(clip, 0.7f);
        }
    }
}

// Readies a ball that may have been thrown before: old flags, pending bounce calls and leftover
// velocity would otherwise carry over into this throw. Order 16 draws it above players (10) and
// carried balls (12). The impulse follows the ball's right axis, so its rotation must be set
// before the call.
void BallPrefabScript::PushTheBall() {
    IsFirstTouch = false;
    IsDestroy = false;
    scored_ = false;
    IsScore = false;
    CancelInvoke();
    SetOrders(16, 15);
    GetGameObject().SetLayer(kFlyingLayer);
    if (Source.IsValid() && ShootSound) {
        Source->PlayOneShot(ShootSound);
    }
    ChangeSize = true;
    if (rb.IsValid()) {
        rb->SetVelocity(glm::vec2(0.0f));
        rb->AddForce(glm::vec2(GetTransform().Right()) * ForcePower, engine::ForceMode2D::Impulse);
    }
    IsShoting = false;
}

// Ends a flight with a brief push toward the contact point. When no contact was reported, that
// point is the ball's own position, so the offset is zero and the push is skipped. Setting
// IsShoting keeps later contacts from landing the same throw again.
void BallPrefabScript::Land(const glm::vec2& contact) {
    const glm::vec2 toward = contact - glm::vec2(GetTransform().Position());
    if (rb.IsValid() && glm::length(toward) > 1e-5f) {
        rb->AddForce(glm::normalize(toward) * force, engine::ForceMode2D::Force);
    }
    ChangeSize = false;
    GetGameObject().SetLayer(kLandedLayer);
    IsShoting = true;
    Invoke(&BallPrefabScript::PlaySound, 0.3f);
}

void BallPrefabScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsDestroy || !collision.gameObject.IsValid()) {
        return;
    }
    engine::GameObject& other = *collision.gameObject;
    const glm::vec2 contact =
        collision.contacts.empty() ? glm::vec2(GetTransform().Position()) : collision.contacts.front().point;
    if (other.CompareTag("Ground") && !IsShoting) {
        SetOrders(2, 1);
        if (IsLevel2 && objectPooler.IsValid()) {
            objectPooler->SpawnFromPool("HitEffect", glm::vec3(contact, 0.0f),
                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        if (auto* fence = other.GetComponent<engine::AudioSource>()) {
            if (const engine::AudioClipPtr& clip = EitherOf(FenceHit1, FenceHit2)) {
                fence->PlayOneShot(clip, 0.8f);
            }
        }
        Land(contact);
    } else if ((other.CompareTag("Track1") || other.CompareTag("Track2") || other.CompareTag("Track3")) &&
               !IsShoting) {
        SetOrders(2, 1);
        PlayHit();
        Land(contact);
    } else if (other.CompareTag("Player") && !IsFirstTouch) {
        auto* player = other.GetComponent<BasketballPlayer>();
        if (player == nullptr || player->IsHaveBall) {
            return;
        }
        IsFirstTouch = true;
        IsDestroy = true;
        CancelInvoke();  // the bounce of a taken ball stops with it
        player->SetBall();
        const std::string& kind = GetGameObject().Tag();
        // The tag's last digit is the kind: "Track2" gives BallNum 2.
        if (kind == "Track1" || kind == "Track2" || kind == "Track3") {
            player->BallNum = kind.back() - '0';
        }
        GetGameObject().SetActive(false);
    }
}

void BallPrefabScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsDestroy) {
        return;
    }
    engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag("car")) {
        // The tagged trigger is a child of the car, so the script is sought among its parents.
        if (auto* car = object.GetComponentInParent<CarAlarmScript>()) {
            car->AddPoints();
        }
        return;
    }
    if (!object.CompareTag("FinishLine") || scored_) {
        return;
    }
    // One throw scores once, however often it drops back through the ring.
    scored_ = true;
    IsScore = true;
    ChangeSize = false;
    // Marks the flight as over, so a fence met after the hoop starts no landing of its own.
    IsShoting = true;
    Invoke(&BallPrefabScript::StopPos, 0.1f);
    if (Source.IsValid()) {
        if (const engine::AudioClipPtr& clip = EitherOf(Score1, Score2)) {
            Source->PlayOneShot(clip);
        }
    }
    if (auto* hoop = object.GetComponent<engine::AudioSource>();
        hoop != nullptr && ScoreClip && ScoreCount > 0) {
        // A throw worth 1 plays at pitch 1.0, 2 at 1.2 and 3 at 1.35; one worth 0 plays no goal
        // sound.
        hoop->SetPitch(ScoreCount == 3 ? 1.35f : ScoreCount == 2 ? 1.2f : 1.0f);
        hoop->PlayOneShot(ScoreClip);
    }
    const int seat = shell::SeatOfFigureName(GetGameObject().Name());
    if (Controller.IsValid() && seat >= 0) {
        Controller->AddScore(seat, ScoreCount);
    }
}

void BallPrefabScript::Update() {
    const glm::vec3 goal = ChangeSize ? BigSize : NormalSize;
    const glm::vec3 scale = GetTransform().LocalScale();
    if (scale != goal) {
        // Covers a share of the remaining difference: at 0.02 s a frame, 8 percent. The cap of 1
        // keeps a long frame from overshooting.
        const float t = std::min(1.0f, 4.0f * engine::Time::DeltaTime());
        GetTransform().SetLocalScale(glm::mix(scale, goal, t));
    }
    if (IsScore && CenterPos.IsValid()) {
        const glm::vec3 here = GetTransform().Position();
        const glm::vec3 centre = CenterPos->GetTransform().Position();
        const glm::vec3 offset = centre - here;
        // Zero while game time stands still, so the ball holds its place. Within one step of the
        // centre it snaps there, which also keeps a zero offset away from normalize.
        const float step = kBasketball.scoreDrift * (engine::Time::DeltaTime() > 0.0f ? 1.0f : 0.0f);
        GetTransform().SetPosition(glm::length(offset) <= step ? centre
                                                               : here + glm::normalize(offset) * step);
        if (rb.IsValid()) {
            rb->SetVelocity(glm::vec2(0.0f));
        }
    }
}

// Ends the 0.1 s drift to the hoop's centre, then starts the same bounces as Land.
void BallPrefabScript::StopPos() {
    GetGameObject().SetLayer(kLandedLayer);
    IsScore = false;
    SetOrders(2, 1);
    Invoke(&BallPrefabScript::PlaySound, 0.3f);
}

// First link of the bounce chain. Hits sound 0.3, 0.71 and 0.91 s after the landing, and the ball
// grows after the first two. Each link schedules the next, so CancelInvoke stops the rest wherever
// the chain stands.
void BallPrefabScript::PlaySound() {
    PlayHit();
    ChangeSize = true;
    Invoke(&BallPrefabScript::Size2, 0.23f);
}

void BallPrefabScript::Size2() {
    ChangeSize = false;
    Invoke(&BallPrefabScript::PlaySound2, 0.18f);
}

void BallPrefabScript::PlaySound2() {
    PlayHit();
    ChangeSize = true;
    Invoke(&BallPrefabScript::Size3, 0.13f);
}

void BallPrefabScript::Size3() {
    ChangeSize = false;
    Invoke(&BallPrefabScript::PlaySound3, 0.07f);
}

void BallPrefabScript::PlaySound3() {
    PlayHit();
}

}  // namespace minigames
