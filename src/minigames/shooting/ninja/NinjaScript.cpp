#include "minigames/shooting/ninja/NinjaScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "minigames/shooting/ninja/NinjaGameController.h"
#include "minigames/shooting/ninja/NinjaPart.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

glm::vec3 NinjaScript::DrawWander() const {
    return {engine::Random::Range(min, max), engine::Random::Range(min, max), 0.0f};
}

void NinjaScript::Start() {
    if (IsAiPlayer) {
        NeedTime = engine::Random::Range(kNinja.firstWanderLow, kNinja.firstWanderHigh);
        RandomVector = DrawWander();
    }
    // The fighters float where the scene put them until the round starts.
    for (const engine::Ref<engine::Rigidbody2D>& body : rbArray) {
        if (body.IsValid()) {
            body->SetGravityScale(0.0f);
        }
    }
}

void NinjaScript::Update() {
    // Each part's clock runs on frame time; the fighter moves them all at once, so a brawl's
    // dozens of parts cost one frame call each fighter rather than one each part.
    const float dt = engine::Time::DeltaTime();
    for (const engine::Ref<NinjaPart>& part : Parts) {
        if (NinjaPart* live = part.Get()) {
            live->DamageTimer += dt;
        }
    }
}

void NinjaScript::ActiveGravity() {
    for (const engine::Ref<engine::Rigidbody2D>& body : rbArray) {
        if (body.IsValid()) {
            body->SetGravityScale(1.0f);
        }
    }
}

void NinjaScript::FixedUpdate() {
    if (!IsSMove || !rb.IsValid() || out_) {
        return;
    }
    if (!IsAiPlayer) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        // A centred stick gives no push, so a fighter left lying still may go to sleep.
        if (stick != glm::vec2(0.0f)) {
            rb->AddForce(stick * MoveSpeed);
        }
        return;
    }
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    const float dt = engine::Time::DeltaTime();
    ChangeDirection += dt;
    engine::GameObject* target = Puck.Get();
    if (target != nullptr && ChangeDirection < NeedTime) {
        // Toward a point just above the target, at the push of a full stick, so the fighter
        // rises and comes down on it rather than pinning it to the floor.
        targetPosition = target->GetTransform().Position();
        const glm::vec2 toward =
            glm::vec2(targetPosition) + glm::vec2(0.0f, kNinja.chaseAbove) - rb->Position();
        if (glm::length(toward) > 0.0f) {
            rb->AddForce(glm::normalize(toward) * MoveSpeed);
        }
        return;
    }
    // Wandering, or a moment's break from the chase, so blows land as fresh touches.
    if (glm::length(RandomVector) > 0.0f) {
        rb->AddForce(glm::vec2(RandomVector) / max * MoveSpeed);
    }
    if (ChangeDirection >= NeedTime + (target != nullptr ? kNinja.chaseBreak : 0.0f)) {
        NeedTime = engine::Random::Range(kNinja.wanderChangeLow, kNinja.wanderChangeHigh);
        RandomVector = DrawWander();
        ChangeDirection = 0.0f;
    }
}

void NinjaScript::AddDamage(float value) {
    if (out_) {
        return;
    }
    for (const engine::ObjectRef& layer : WhiteLayer) {
        engine::SetActive(layer, true);
    }
    Invoke(&NinjaScript::LayerOff, kNinja.flash);
    Health -= value;
    SetHealthBar();
    if (Health > 0.0f) {
        return;
    }
    // However many parts report the last blow in one step, the fighter explodes once.
    out_ = true;
    IsSMove = false;
    if (engine::GameObject* torso = TorsoObject.Get(); torso != nullptr && ExplosionPrefab) {
        engine::Instantiate(ExplosionPrefab, torso->GetTransform().Position(),
                            torso->GetTransform().Rotation());
    }
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        if (auto* controller = camera->GetComponent<NinjaGameController>()) {
            controller->AddName(GetGameObject().Name());
        }
    }
    engine::Destroy(&GetGameObject());
}

void NinjaScript::AddHealth(float value) {
    Health += value;
    SetHealthBar();
}

void NinjaScript::SetHealthBar() {
    if (engine::GameObject* bar = HealthBar.Get()) {
        glm::vec3 scale = bar->GetTransform().LocalScale();
        scale.x = std::clamp(Health / kNinja.health, 0.0f, 1.0f);
        bar->GetTransform().SetLocalScale(scale);
    }
}

void NinjaScript::SetShurikan() {
    engine::GameObject* from = ShurikanTransform.Get();
    if (from == nullptr || !ShurikanPrefab) {
        return;
    }
    engine::GameObject* holder = engine::Instantiate(ShurikanPrefab, from->GetTransform().Position(),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    holder->SetName(GetGameObject().Name());
    holder->SetLayer(GetGameObject().Layer());
    for (engine::Transform* child : holder->GetTransform().Children()) {
        child->Owner().SetLayer(GetGameObject().Layer());
    }
}

void NinjaScript::LayerOff() {
    for (const engine::ObjectRef& layer : WhiteLayer) {
        engine::SetActive(layer, false);
    }
}

void NinjaScript::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void NinjaScript::PlayOne(const std::vector<engine::AudioClipPtr>& clips) {
    if (!clips.empty()) {
        Play(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    }
}

void NinjaScript::HealthSound() {
    Play(MedPackSounds);
}

void NinjaScript::PunchSound() {
    PlayOne(DamageSounds);
}

void NinjaScript::HazardhSound() {
    Play(ShurikanSounds);
}

void NinjaScript::Woosh() {
    PlayOne(WhooshSounds);
}

}  // namespace minigames
