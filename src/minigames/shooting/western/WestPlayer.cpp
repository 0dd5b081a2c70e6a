/*
 * Moves one gunslinger round the world origin and runs its magazine, its volleys and, for a bot,
 * its decisions to fire. Update does the walking and reloading each frame, while FixedUpdate runs
 * the bot's looks in step with the physics. A button press and a bot's look both end in Shot,
 * which turns the figure through ChangeSpeed before it fires. IsMove gates walking, turning,
 * pressing and looking, and IsLive makes a death count once.
 */
#include "minigames/shooting/western/WestPlayer.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "minigames/shooting/western/WestGameController.h"
#include "shell/effects/PlayerParticlesEffect.h"

namespace minigames {

namespace {

glm::vec2 Turned(glm::vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

void WestPlayer::Awake() {
    // The draw decides the first direction: 0 makes ChangeSpeed start with +Speed, 1 with -Speed.
    RandomSpeed = engine::Random::Range(0, 2);
    spawnWait = engine::Random::Range(kWest.firstLookMin, kWest.firstLookMax);
}

void WestPlayer::PlayEither(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& a,
                            const engine::AudioClipPtr& b) {
    const engine::AudioClipPtr& clip = engine::Random::Range(0, 2) == 0 ? a : b;
    if (source.IsValid() && clip) {
        source->PlayOneShot(clip);
    }
}

void WestPlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    if (IsMove) {
        Walk(dt);
    }
    Magazine(dt);
}

void WestPlayer::Walk(float dt) {
    // Position and facing turn together about the centre; the circle's radius stays the one the
    // figure started on, so a shove from a neighbour never drifts it off its path.
    const glm::quat turn = glm::angleAxis(glm::radians(target * dt), glm::vec3(0, 0, 1));
    engine::Transform& own = GetTransform();
    // The rotation is about the world origin, so the arena has to stay centred there. At 30
    // degrees a second, a frame of 0.02 s turns the figure by 0.6 degrees.
    glm::vec3 at = turn * own.Position();
    const float length = glm::length(glm::vec2(at));
    // A figure exactly at the centre has no direction to scale along, and the division would be by
    // zero.
    if (length > 0.0f) {
        at = glm::vec3(glm::vec2(at) * (Radius / length), at.z);
    }
    own.SetPosition(at);
    own.SetRotation(turn * own.Rotation());
    StepTimer += dt;
    if (StepTimer >= kWest.stepEvery) {
        PlayEither(Source, Step1, Step2);
        StepTimer = 0.0f;
    }
}

void WestPlayer::Magazine(float dt) {
    // With 1 to 4 volleys left neither branch runs, so a part-used magazine does not refill and
    // the timer stays at 0 until the last volley is gone.
    if (BulletCount >= kWest.magazine) {
        BulletTimer = 0.0f;
    } else if (BulletCount <= 0) {
        BulletTimer += dt;
        if (!IsReloadSound) {
            IsReloadSound = true;
            if (ShootSource.IsValid() && ReloadSound) {
                ShootSource->PlayOneShot(ReloadSound);
            }
        }
        if (BulletTimer >= kWest.refillAfter) {
            BulletCount = kWest.magazine;
            BulletTimer = 0.0f;
            IsReloadSound = false;
        }
    }
    for (int icon = 0; icon < static_cast<int>(Bullets.size()); ++icon) {
        engine::SetActive(Bullets[static_cast<size_t>(icon)], icon < BulletCount);
    }
}

void WestPlayer::FixedUpdate() {
    if (!IsMove) {
        if (Anim.IsValid()) {
            Anim->Stop();
        }
        return;
    }
    if (IsAIPlayer) {
        Look();
        WaitTimer += engine::Time::FixedDeltaTime();
    }
}

void WestPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    (void)collision;
    ChangeSpeed();
}

void WestPlayer::PressButton() {
    if (IsAIPlayer || !GetGameObject().ActiveInHierarchy() || !IsMove || !IsLive) {
        return;
    }
    Shot();
}

void WestPlayer::ChangeSpeed() {
    if (!IsMove) {
        return;
    }
    // RandomSpeed holds the next direction, not the current one: with Speed 30, a 0 gives target
    // 30 and leaves 1, and the following call gives -30.
    if (RandomSpeed <= 0) {
        RandomSpeed = 1;
        target = Speed;
        if (Anim.IsValid()) {
            Anim->Play("PlayerMoveLeftAnimation");
        }
    } else {
        RandomSpeed = 0;
        target = -Speed;
        if (Anim.IsValid()) {
            Anim->Play("PlayerMoveRightAnimation");
        }
    }
    StepTimer = 0.0f;
}

void WestPlayer::Shot() {
    // The turn comes before the magazine test, so an empty gun still reverses the walk. It changes
    // target but not the rotation, so both muzzles keep their aim.
    ChangeSpeed();
    if (BulletCount <= 0) {
        StepTimer = 0.0f;
        return;
    }
    --BulletCount;
    for (size_t i = 0; i < ShootTransform.size(); ++i) {
        if (ShootTransform[i].IsValid() && BooletPrefab[i]) {
            const engine::Transform& muzzle = ShootTransform[i]->GetTransform();
            engine::Instantiate(BooletPrefab[i], muzzle.Position(), muzzle.Rotation());
        }
    }
    for (const engine::ObjectRef& flash : FlashLights) {
        engine::SetActive(flash, true);
    }
    Invoke(&WestPlayer::LightsOff, kWest.flashFor);
    PlayEither(ShootSource, Shoot1, Shoot2);
    StepTimer = 0.0f;
}

void WestPlayer::LightsOff() {
    for (const engine::ObjectRef& flash : FlashLights) {
        engine::SetActive(flash, false);
    }
}

bool WestPlayer::RayCounts(glm::vec2 origin, glm::vec2 direction, bool anyCover) {
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, direction, engine::Physics2D::kUnbounded, SightLayers);
    if (!hit) {
        return false;
    }
    const engine::GameObject& met = hit.collider->GetGameObject();
    if (met.CompareTag("Player")) {
        return true;
    }
    // Cover counts only for the ray that asks for it, and an empty ColliderTeag is skipped rather
    // than compared.
    return anyCover && (met.CompareTag("Ground") || (!ColliderTeag.empty() && met.CompareTag(ColliderTeag)));
}

void WestPlayer::Look() {
    if (WaitTimer < spawnWait) {
        return;
    }
    // WaitTimer restarts only after a ray counts. A look that meets nothing leaves it running, so
    // a timer past 0.8 s exceeds any new wait and the bot looks again on the next physics step.
    spawnWait = engine::Random::Range(MinValue, MaxValue);
    const engine::Transform& base =
        DeathWispinTransform.IsValid() ? DeathWispinTransform->GetTransform() : GetTransform();
    const glm::vec2 up(GetTransform().Up());
    const glm::vec2 origin = glm::vec2(base.Position()) +
                             glm::vec2(GetTransform().Right()) * frontSensorPos.x + up * frontSensorPos.y;
    const glm::vec2 rays[3] = {up, Turned(up, kWest.sideRayDegrees), Turned(up, -kWest.sideRayDegrees)};
    for (int ray = 0; ray < 3; ++ray) {
        // A volley only turns the walk round, so the rays keep their directions through the look.
        if (!IsLive || !RayCounts(origin, rays[ray], ray == 0)) {
            continue;
        }
        RandomAiMove = engine::Random::Range(1, 3);
        // A 2 holds fire and ends the look; a 1 fires and goes on to the next ray, so one look can
        // spend up to three volleys.
        if (RandomAiMove == 2) {
            WaitTimer = 0.0f;
            return;
        }
        Shot();
        WaitTimer = 0.0f;
        StepTimer = 0.0f;
    }
}

void WestPlayer::DestroyPlayer() {
    // More than one bullet can strike the same figure; the flag keeps its fall from being reported
    // twice.
    if (!IsLive) {
        return;
    }
    IsLive = false;
    if (auto* effect = GetGameObject().GetComponentInChildren<shell::PlayerParticlesEffect>()) {
        effect->DeactivateParticle();
    }
    const engine::Transform& at =
        DeathWispinTransform.IsValid() ? DeathWispinTransform->GetTransform() : GetTransform();
    if (DiePrefab) {
        engine::Instantiate(DiePrefab, at.Position(), at.Rotation());
    }
    if (DeathWispinPrefab) {
        engine::Instantiate(DeathWispinPrefab, at.Position(), at.Rotation());
    }
    if (Controller.IsValid()) {
        Controller->AddName(GetGameObject().Name());
    }
    // The effects and the report above read the figure's transform and name, so Destroy comes
    // last.
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
