#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Drawing.h"
#include "engine/render/ParticleSystemDef.h"

namespace minigames {

// A one-shot puff of particles for a scene's pool (smoke of a pop, the sparks of a goal): it
// bursts when handed out and goes back to its pool when it has faded.
struct PooledBurstDef {
    std::string sprite;
    int count = 12;
    engine::FloatRange lifetime = engine::FloatRange::Between(0.35f, 0.6f);
    engine::FloatRange speed = engine::FloatRange::Between(1.0f, 2.4f);
    engine::FloatRange size = engine::FloatRange::Between(0.25f, 0.5f);
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();
    float radius = 0.2f;
    int sortingOrder = 20;
    float duration = 0.0f;  // 0: as long as the longest particle lives
};

// The particle settings of such a puff, for effects that are not pooled too.
engine::ParticleSystemDef BurstParticles(const PooledBurstDef& def);

engine::GameObject* MakePooledBurst(const std::string& name, const PooledBurstDef& def);

// The burst most effects draw: speeds from 40 % of `speed` up to it, sizes from half of `size` up
// to it, drawn over the figures.
engine::ParticleSystemDef SpreadBurst(const std::string& sprite, engine::Color from, engine::Color to,
                                      int count, float speed, float size,
                                      engine::FloatRange lifetime = engine::FloatRange::Between(0.3f, 0.7f),
                                      float duration = 0.6f);

// The white three-circle puff most bursts draw each particle with; a game registers it under its
// own name and the particles' colours tint it.
engine::Drawing PuffDrawing();

}  // namespace minigames
