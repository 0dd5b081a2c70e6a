#pragma once

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/ParticleSystemDef.h"

namespace engine {
class SpriteLibrary;
}

namespace shell {

// The particle effects a seat can buy, numbered from 1 in the shop's order.
inline constexpr int kEffectCount = 20;

// Effect `number` (1-20) as its figure emits it: in world space, so a moving figure leaves a trail.
engine::ParticleSystemDef SeatEffectDef(int number);
// The effect templates in shop order, for PlayerParticlesEffect.ParticleSystems.
std::vector<engine::Template> SeatEffectTemplates();

// The particles' own drawings and one picture per effect, "Effect1" ... "Effect20", for the shop.
void RegisterEffectSprites(engine::SpriteLibrary& sprites);
std::string EffectSprite(int number);

}  // namespace shell
