/*
 * Runs one rocket-game figure, driven by a stick or by its own senses. Update reads the person's
 * stick or counts down a bot's shot, while FixedUpdate moves the figure and then saves its
 * rotation for the next Update. IsHaveRocket ties the parts together: pickups set it, a launch or
 * a hit clears it, and a bot chooses between hunting and fetching by it. Damage from rockets and
 * blasts ends in Damaged, which either knocks the figure down or eliminates it, and out_ then
 * shuts out further contacts.
 */
#include "minigames/shooting/rocket/RocketPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MoveTowards.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "minigames/common/AmmoScript.h"
#include "minigames/shooting/rocket/BoxScript.h"
#include "minigames/shooting/rocket/RocketGameController.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "shell/knockdown/HitController.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

}  // namespace

// A bot's first firing delay is drawn here because NeedTimer starts at zero, which would let
// BotFiring shoot on the first frame after isShoot is set.
void RocketPlayer::Start() {
    LastRotation = GetTransform().Rotation();
    PlayClip("PlayerRocketStand");
    if (IsAIPlayer) {
        NeedTimer = engine::Random::Range(kRocket.fireLow, kRocket.fireHigh);
    }
}

void RocketPlayer::PlayOnce(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void RocketPlayer::PlayClip(const char* clip) {
    if (Anim.IsValid()) {
        Anim->Play(clip);
    }
}

void RocketPlayer::Update() {
    // Health packs add without a cap, so Health can stand above the maximum until this clamp runs.
    // SetHealthBar clamps its own ratio and does not depend on it.
    Health = std::clamp(Health, 0.0f, kRocket.health);
    if (IsAIPlayer) {
        // BotStep raises isShoot on a fixed step and BotFiring lowers it after the launch, so the
        // countdown goes on even if the target is lost meanwhile.
        if (isShoot) {
            BotFiring();
        }
        return;
    }
    PersonInput();
}

void RocketPlayer::PersonInput() {
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    const bool centred = stick.x == 0.0f && stick.y == 0.0f;
    if (centred) {
        // Letting go fires in two stages: the carried rocket vanishes and the animation starts
        // now, and Shooting launches after shotDelay. IsHaveRocket stays true in between so that a
        // hit can still cancel the launch by clearing it. IsClick is cleared at once, or each
        // following centred frame would fire again.
        if (IsHaveRocket && IsClick) {
            engine::SetActive(MyRocket, false);
            if (Anim.IsValid()) {
                Anim->Restart("PlayerRocketShoot");
            }
            PlayOnce(ShootSound);
            Invoke(&RocketPlayer::Shooting, kRocket.shotDelay);
            IsClick = false;
        } else if (Anim.IsValid() && Anim->IsPlaying("PlayerRocketMove")) {
            PlayClip("PlayerRocketStand");
        }
    } else if (stick.x != 0.0f && stick.y != 0.0f && IsHaveRocket) {
        // Only a stick pushed off both axes arms a shot: a straight push just walks.
        IsClick = true;
    }
    // A figure that stands or may not move is put back to the rotation saved by the last fixed
    // step, so contacts cannot leave it turned. Clearing StepTimer makes the next walk wait a full
    // interval for its first footstep.
    if (centred || !IsMove) {
        GetTransform().SetRotation(LastRotation);
        StepTimer = 0.0f;
        return;
    }
    const float dt = engine::Time::DeltaTime();
    StepTimer += dt;
    if (StepTimer >= kRocket.stepEvery) {
        PlayOnce(engine::Random::Range(1, 3) == 1 ? Step1 : Step2);
        StepTimer = 0.0f;
    }
    PlayClip("PlayerRocketMove");
    // Swapping the arguments and negating x measures the angle from the up axis: a stick at (0, 1)
    // gives 0 degrees, and (1, 0) gives -90, a clockwise quarter turn to face right.
    const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(-stick.x, stick.y)));
    // The turn covers a share of the remaining angle; the cap at 1 keeps a long frame from
    // swinging past the wanted heading.
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), wanted, std::min(1.0f, dt * kRocket.turnRate)));
}

void RocketPlayer::Shooting() {
    // The figure may have been hit (and dropped its rocket) in the moment before the launch.
    if (!IsHaveRocket) {
        return;
    }
    IsHaveRocket = false;
    // The held rocket is already hidden, but its transform still gives the place and heading of
    // the launch.
    if (engine::GameObject* held = MyRocket.Get(); held != nullptr && RocketPrefab) {
        engine::Instantiate(RocketPrefab, held->GetTransform().Position(), held->GetTransform().Rotation());
    }
}

void RocketPlayer::FixedUpdate() {
    if (IsAIPlayer) {
        if (IsMove) {
            BotStep();
        } else {
            if (SteeringBasics.IsValid()) {
                // Steering moves the bot by itself, so it has to be switched off when the round
                // holds the figure still.
                SteeringBasics->IsSMove = false;
            }
            StepTimer = 0.0f;
            PlayClip("PlayerRocketStand");
        }
    } else if (IsMove) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        // The stick's length scales the speed, so half a push walks at half MoveSpeed.
        GetTransform().Translate(glm::vec3(stick, 0.0f) * MoveSpeed * engine::Time::DeltaTime());
    }
    LastRotation = GetTransform().Rotation();
}

// Picks one action per fixed step: close in on a figure when armed, fetch a pickup when not, roam
// otherwise. Each Approach returns at once, because falling through to Roam would switch steering
// back on.
void RocketPlayer::BotStep() {
    const float dt = engine::Time::DeltaTime();
    if (IsHaveRocket) {
        Player = CheckPlayer.IsValid() ? CheckPlayer->Puck : engine::ObjectRef();
        if (engine::GameObject* target = Player.Get()) {
            // Sensed time adds up across gaps in contact; only a step without a rocket resets it.
            FindPlayerTimer += dt;
            if (FindPlayerTimer >= kRocket.findPlayerAfter) {
                isShoot = true;
                Approach(*target, kRocket.chaseLow, kRocket.chaseHigh);
                return;
            }
        }
        Roam();
        return;
    }
    Rocket = CheckRocket.IsValid() ? CheckRocket->Puck : engine::ObjectRef();
    FindPlayerTimer = 0.0f;
    if (engine::GameObject* pickup = Rocket.Get()) {
        lookTimer += dt;
        if (lookTimer >= kRocket.lookAfter) {
            Approach(*pickup, kRocket.pickupLow, kRocket.pickupHigh);
            return;
        }
    }
    Roam();
}

// Moves the bot straight at the target by one step, taking over from steering, which Roam hands
// back.
void RocketPlayer::Approach(const engine::GameObject& target, float low, float high) {
    const float a = engine::Random::Range(low, high);
    const float b = engine::Random::Range(low, high);
    // The two draws are sorted so the last range runs upward. With MoveSpeed 2 and draws of 0.8
    // and 0.5, the pace falls between 1.0 and 1.6.
    const float pace = engine::Random::Range(MoveSpeed * std::min(a, b), MoveSpeed * std::max(a, b));
    targetPosition = target.GetTransform().Position();
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = false;
    }
    const glm::vec2 here(GetTransform().Position());
    const glm::vec2 offset = glm::vec2(targetPosition) - here;
    if (rb.IsValid()) {
        rb->SetFreezeRotation(true);
        // Leftover velocity from roaming would add to the step made by MovePosition.
        rb->SetVelocity(glm::vec2(0.0f));
        rb->MovePosition(
            engine::MoveTowards(here, glm::vec2(targetPosition), pace * engine::Time::DeltaTime()));
    }
    // At zero distance there is no direction to face, so the rotation stays. Otherwise each step
    // halves the remaining turn: 80 degrees off becomes 40, then 20. A bot faces along its right
    // axis, so no quarter-turn offset is needed.
    if (glm::length(offset) > 0.0f) {
        const glm::quat wanted = TurnAboutZ(glm::degrees(std::atan2(offset.y, offset.x)));
        GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, 0.5f));
    }
    PlayClip("PlayerRocketMove");
}

void RocketPlayer::Roam() {
    if (rb.IsValid()) {
        rb->SetFreezeRotation(false);
    }
    if (SteeringBasics.IsValid()) {
        SteeringBasics->IsSMove = true;
    }
    PlayClip("PlayerRocketMove");
    StepTimer = 0.0f;
}

void RocketPlayer::BotFiring() {
    ShootTimer += engine::Time::DeltaTime();
    if (ShootTimer < NeedTimer) {
        return;
    }
    engine::SetActive(MyRocket, false);
    if (Anim.IsValid()) {
        Anim->Restart("PlayerRocketShoot");
    }
    PlayOnce(ShootSound);
    Player = engine::ObjectRef();
    Rocket = engine::ObjectRef();
    // The launch must come before IsHaveRocket is cleared below, since it is tested here. Unlike a
    // person's shot, it happens at once.
    if (engine::GameObject* held = MyRocket.Get(); held != nullptr && RocketPrefab && IsHaveRocket) {
        engine::Instantiate(RocketPrefab, held->GetTransform().Position(), held->GetTransform().Rotation());
    }
    ShootTimer = 0.0f;
    IsHaveRocket = false;
    NeedTimer = engine::Random::Range(kRocket.fireLow, kRocket.fireHigh);
    isShoot = false;
}

void RocketPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (out_ || !collision.gameObject.IsValid()) {
        return;
    }
    engine::GameObject& other = *collision.gameObject;
    if (collision.CompareTag("Rocket")) {
        auto* pickup = other.GetComponent<AmmoScript>();
        // A pickup already handed back is skipped, so one pickup cannot be used twice.
        if (pickup == nullptr || pickup->IsHandedBack()) {
            return;
        }
        // A figure that already carries a rocket still uses up the pickup but gains no second one.
        if (!IsHaveRocket) {
            engine::SetActive(MyRocket, true);
            IsHaveRocket = true;
        }
        pickup->RemoveMushroom();
        PlayOnce(AmmoSound);
    } else if (collision.CompareTag("Button")) {
        if (auto* crate = other.GetComponent<BoxScript>()) {
            crate->RemoveMushroom();
        }
    }
}

void RocketPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (out_) {
        return;
    }
    engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag("Plane")) {
        auto* pack = object.GetComponent<AmmoScript>();
        if (pack == nullptr || pack->IsHandedBack()) {
            return;
        }
        Health += kRocket.healthPack;
        SetHealthBar();
        pack->RemoveMushroom();
        PlayOnce(HealthSound);
    } else if (object.CompareTag("Finish")) {
        Damaged(kRocket.blastDamage);
    }
}

void RocketPlayer::TakeDamage() {
    Damaged(kRocket.rocketDamage);
}

// Exactly zero health eliminates. At 20 damage a rocket, a full 100 goes 80, 60, 40, 20, and the
// fifth hit puts the figure out.
void RocketPlayer::Damaged(float amount) {
    // Two hits in one step take their health, but the figure goes out once.
    if (out_) {
        return;
    }
    Health -= amount;
    SetHealthBar();
    if (Health > 0.0f) {
        DisableRocket();
    } else {
        Eliminate();
    }
}

// Clearing IsHaveRocket also makes a launch still waiting in Shooting return without firing. A bot
// forgets its targets and must start its firing delay over.
void RocketPlayer::DisableRocket() {
    IsHaveRocket = false;
    IsClick = false;
    engine::SetActive(MyRocket, false);
    if (PlayerParticlesEffect.IsValid()) {
        PlayerParticlesEffect->DeactivateParticle();
    }
    if (engine::GameObject* holder = HitControllerObject.Get()) {
        if (auto* knockDown = holder->GetComponent<shell::HitController>()) {
            knockDown->WispinHitMoney();
        }
    }
    if (IsAIPlayer) {
        Player = engine::ObjectRef();
        Rocket = engine::ObjectRef();
        isShoot = false;
        ShootTimer = 0.0f;
    }
}

void RocketPlayer::Eliminate() {
    out_ = true;
    IsMove = false;
    // A pending Shooting call is dropped, so an eliminated figure launches nothing.
    CancelInvoke();
    const glm::vec3 at = GetTransform().Position();
    if (DeathPrefab) {
        engine::Instantiate(DeathPrefab, at, GetTransform().Rotation());
    }
    if (DeathWispin) {
        engine::Instantiate(DeathWispin, at, GetTransform().Rotation());
    }
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        if (auto* controller = camera->GetComponent<RocketGameController>()) {
            // The controller learns the name before the object is destroyed.
            controller->AddName(GetGameObject().Name());
        }
    }
    engine::Destroy(&GetGameObject());
}

void RocketPlayer::SetHealthBar() {
    if (engine::GameObject* bar = HealthBar.Get()) {
        glm::vec3 scale = bar->GetTransform().LocalScale();
        // Only the x scale changes: 60 health of 100 gives 0.6.
        scale.x = std::clamp(Health / kRocket.health, 0.0f, 1.0f);
        bar->GetTransform().SetLocalScale(scale);
    }
}

}  // namespace minigames
