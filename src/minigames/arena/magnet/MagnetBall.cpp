/*
 * Carries an item from its pool spawn, through a magnet's hold, to a goal and back out of play.
 * The trigger callbacks only change state: they set TragetTransform and the flags, and Update then
 * does the flying and shrinking frame by frame. Goal outranks the rest: once it is set, entering
 * or leaving triggers changes nothing until the next spawn. While IsParent is set, MSence is the
 * magnet that must be told when the item leaves.
 */
#include "minigames/arena/magnet/MagnetBall.h"

#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "minigames/arena/magnet/MagnetGoal.h"
#include "minigames/arena/magnet/MagnetTuning.h"
#include "minigames/arena/magnet/MagneteSence.h"

namespace minigames {

namespace {

constexpr int kLooseOrder = 3;
constexpr int kHeldOrder = 5;

}  // namespace

void MagnetBall::PlayRandom(engine::AudioSource& source, const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty()) {
        return;
    }
    // Range leaves out its upper bound for whole numbers, so two clips give index 0 or 1. An empty
    // slot in the list plays nothing.
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (clip) {
        source.PlayOneShot(clip);
    }
}

void MagnetBall::OnObjectSpawn() {
    // An item taken over while still in play first lets go of its magnet, so that no magnet keeps
    // holding an item that is now somewhere else.
    tookOver_ = onField_;
    // This has to run before MSence is cleared below, because LeaveMagnet finds the old magnet
    // through it.
    if (IsParent) {
        LeaveMagnet();
    }
    MSence = engine::Ref<MagneteSence>();
    // A DestroyBall still waiting from the item's last delivery would otherwise switch the reused
    // item off in the middle of its new life.
    StopAllCoroutines();
    GetTransform().SetLocalScale(StartSize);
    if (SR.IsValid()) {
        SR->SetSortingOrder(kLooseOrder);
    }
    GetGameObject().SetName("Ball");
    // The timer starts full, so the first hit after a spawn is heard at once.
    SoundTimer = kMagnet.hitSoundGap;
    TragetTransform = engine::ObjectRef();
    FlytoTarget = false;
    IsParent = false;
    IsPlaySound = false;
    Goal = false;
    GetGameObject().SetLayer(kLooseItemLayer);
    if (Col.IsValid()) {
        Col->SetEnabled(true);
    }
    if (rb.IsValid()) {
        rb->SetVelocity(glm::vec2(0.0f));
    }
    onField_ = true;
}

// Moves in x and y only; z is kept, so flying to a target never changes the item's depth.
void MagnetBall::MoveToward(const engine::GameObject& target, float step) {
    const glm::vec3 at = GetTransform().Position();
    const glm::vec2 next =
        engine::MoveTowards(glm::vec2(at), glm::vec2(target.GetTransform().Position()), step);
    GetTransform().SetPosition({next, at.z});
}

void MagnetBall::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* target = TragetTransform.Get();
    if (Goal) {
        if (target != nullptr) {
            MoveToward(*target, kMagnet.flyIntoGoal * dt);
            // Each frame closes part of the remaining gap to FinishSize. The cap at 1 makes a very
            // long frame land on that size instead of overshooting it.
            const float blend = std::min(1.0f, dt * kMagnet.shrinkRate);
            GetTransform().SetLocalScale(glm::mix(GetTransform().LocalScale(), FinishSize, blend));
        }
    } else if (FlytoTarget && target != nullptr) {
        MoveToward(*target, kMagnet.flyToMagnet * dt);
        if (rb.IsValid()) {
            // Leftover speed from pushes would otherwise pull the item off its path to the magnet.
            rb->SetVelocity(glm::vec2(0.0f));
        }
    }
    // The gap is counted only while no sound has been played. PlayHit stops the count, and Release
    // or a new spawn starts it again.
    if (!IsPlaySound) {
        SoundTimer += dt;
    }
}

void MagnetBall::PlayHit() {
    if (!IsPlaySound && SoundTimer >= kMagnet.hitSoundGap) {
        if (Source.IsValid()) {
            PlayRandom(*Source, HitSound);
        }
        IsPlaySound = true;
        SoundTimer = 0.0f;
    }
}

void MagnetBall::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag("Rocket")) {
        if (!Goal) {
            Deliver(object);
        }
        return;
    }
    if (!object.CompareTag("Finish") || Goal || IsParent) {
        return;
    }
    if (auto* magnet = object.GetComponent<MagneteSence>()) {
        MSence = magnet;
        if (magnet->IsFree()) {
            Attach(*magnet);
        }
    }
}

// Puts the item on the magnet's list and marks it as taken. The new layer matters to bots:
// MagnetPlayer::Sensors drops a target that is no longer on kLooseItemLayer.
void MagnetBall::Attach(MagneteSence& magnet) {
    magnet.Pucks.emplace_back(&GetGameObject());
    GetGameObject().SetName(magnet.GetGameObject().Name());
    if (IsBomb) {
        magnet.SetBomb();
    } else {
        magnet.SetBall();
    }
    GetGameObject().SetLayer(kHeldItemLayer);
    if (SR.IsValid()) {
        SR->SetSortingOrder(kHeldOrder);
    }
    TragetTransform = &magnet.GetGameObject();
    FlytoTarget = true;
    PlayHit();
    IsParent = true;
}

void MagnetBall::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject& object = other.GetGameObject();
    // Only its own magnet lets go of it; passing another magnet on the way changes nothing.
    if (!object.CompareTag("Finish") || !IsParent || Goal || !MSence.IsValid() ||
        object.GetComponent<MagneteSence>() != MSence.Get()) {
        return;
    }
    Release();
}

// Clears MSence but leaves IsParent and the layer to the caller, since a drop and a delivery set
// them differently.
void MagnetBall::LeaveMagnet() {
    if (MSence.IsValid()) {
        MSence->Forget(GetGameObject());
        MSence->RemoveBall();
    }
    MSence = engine::Ref<MagneteSence>();
}

void MagnetBall::Release() {
    GetGameObject().SetName("Ball");
    LeaveMagnet();
    FlytoTarget = false;
    if (SR.IsValid()) {
        SR->SetSortingOrder(kLooseOrder);
    }
    TragetTransform = engine::ObjectRef();
    IsParent = false;
    GetGameObject().SetLayer(kLooseItemLayer);
    IsPlaySound = false;
}

void MagnetBall::Deliver(engine::GameObject& goal) {
    // Set first, so that a trigger exit arriving during the steps below is ignored and cannot run
    // Release on a delivered item.
    Goal = true;
    GetGameObject().SetLayer(kHeldItemLayer);
    LeaveMagnet();
    FlytoTarget = false;
    IsParent = false;
    TragetTransform = &goal;
    if (Source.IsValid()) {
        PlayRandom(*Source, GoalSound);
    }
    // It sinks into the goal without pushing anything on the way.
    if (Col.IsValid()) {
        Col->SetEnabled(false);
    }
    if (rb.IsValid()) {
        rb->SetVelocity(glm::vec2(0.0f));
    }
    if (auto* target = goal.GetComponent<MagnetGoal>()) {
        // The bomb flag is tested first, so it decides the score even if IsGold is set too.
        if (IsBomb) {
            target->SetBomb();
        } else if (IsGold) {
            target->SetGoldGoal();
        } else {
            target->SetGoal();
        }
    }
    StartCoroutine(DestroyBall());
}

engine::Routine MagnetBall::DestroyBall() {
    // TragetTransform stays set during this wait, because Update needs it to draw the item into
    // the goal and shrink it.
    co_await engine::WaitForSeconds(kMagnet.goalLinger);
    TragetTransform = engine::ObjectRef();
    onField_ = false;
    GetGameObject().SetActive(false);
}

void MagnetBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Wall") || collision.CompareTag("Ground")) {
        PlayHit();
    }
}

}  // namespace minigames
