/*
 * Start reads the seat's stored effect number, instantiates the matching template under the figure
 * and adjusts its particle system. ParticleObject and PS keep hold of the result;
 * ActivateParticles and DeactivateParticle then attach it to the figure or detach it, and switch
 * its emission to match. Both do nothing while there is no effect object.
 */
#include "shell/effects/PlayerParticlesEffect.h"

#include <string>

#include "engine/core/Services.h"
#include "engine/platform/Log.h"

namespace shell {

namespace {

// Red is tested first, then blue, green and yellow, so red and green together give "PartRed". With
// no flag set the result is null, which the caller has to check.
const char* SeatKey(const PlayerParticlesEffect& effect) {
    if (effect.IsRed) {
        return "PartRed";
    }
    if (effect.IsBlue) {
        return "PartBlue";
    }
    if (effect.IsGreen) {
        return "PartGreen";
    }
    if (effect.IsYellow) {
        return "PartYellow";
    }
    return nullptr;
}

}  // namespace

void PlayerParticlesEffect::Start() {
    const char* key = SeatKey(*this);
    ParticleNum = key != nullptr ? engine::Settings::GetInt(key) : 0;
    const int effects = static_cast<int>(ParticleSystems.size());
    // A null key leaves the number at 0, which never enters this branch, so key can be put into
    // the string here. With 20 templates, 21 or -1 is reported and becomes 0.
    if (ParticleNum < 0 || ParticleNum > effects) {
        engine::Log::Warning(std::string(key) + " holds " + std::to_string(ParticleNum) +
                             ", which is no effect number (0-" + std::to_string(effects) +
                             "); the seat shows no effect.");
        ParticleNum = 0;
    }
    if (ParticleNum <= 0) {
        return;
    }
    MySize = glm::vec3(ParticleSize);
    engine::Transform& figure = GetTransform();
    engine::GameObject* made = engine::Instantiate(ParticleSystems[static_cast<size_t>(ParticleNum - 1)],
                                                   figure.Position(), figure.Rotation(), &GetGameObject());
    made->GetTransform().SetLocalScale(MySize);
    ParticleObject = made;
    PS = made->GetComponentInChildren<engine::ParticleSystem>(true);
    ENGINE_ASSERT(PS.IsValid(), "effect template " +
                                    ParticleSystems[static_cast<size_t>(ParticleNum - 1)].name +
                                    " has no particle system");
    PSr = PS.Get();
    // def is a local copy, so the changes below reach the particle system only through SetDef.
    engine::ParticleSystemDef def = PS->Def();
    if (IsNeedMove) {
        def.velocitySpace = engine::SimulationSpace::World;
        def.velocityOverLifetime.x = MoveSpeed;
    }
    if (IsStandParts) {
        def.rateOverTime = 10.0f;
        def.shape.radius = 1.0f;
    }
    PS->SetDef(def);
    PSr->SetSortingOrder(OrderLayer);
    if (NeedsdLayer) {
        PSr->SetSortingLayer("sd");
    }
    IsStart = true;
}

// IsStart is set at the end of Start, so an enable that comes before the effect is made does
// nothing.
void PlayerParticlesEffect::OnEnable() {
    if (IsStart && ParticleNum > 0) {
        ActivateParticles();
    }
}

void PlayerParticlesEffect::ActivateParticles() {
    engine::GameObject* effect = ParticleObject.Get();
    if (effect == nullptr) {
        return;
    }
    effect->SetActive(true);
    effect->GetTransform().SetPosition(GetTransform().Position());
    effect->GetTransform().SetParent(&GetTransform(), true);
    if (PS.IsValid()) {
        PS->SetEmissionEnabled(true);
    }
}

void PlayerParticlesEffect::DeactivateParticle() {
    engine::GameObject* effect = ParticleObject.Get();
    if (effect == nullptr) {
        return;
    }
    // Once detached, the effect no longer follows the figure. Only emission stops and the object
    // stays active, so particles already in the air can finish.
    effect->GetTransform().SetParent(nullptr, true);
    if (PS.IsValid()) {
        PS->SetEmissionEnabled(false);
    }
}

}  // namespace shell
