/*
 * Turns a short burst description into a full particle system definition, and optionally into an
 * object that a pool can hand out. BurstParticles does the translation; MakePooledBurst wraps its
 * result with a timed return, while SpreadBurst feeds it derived speed and size ranges for effects
 * that need only the definition.
 */
#include "minigames/common/PooledBurst.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Shape.h"
#include "shell/pools/PooledEffect.h"

namespace minigames {

engine::ParticleSystemDef BurstParticles(const PooledBurstDef& def) {
    engine::ParticleSystemDef particles;
    // A duration of zero or less falls back to the longest particle life: with lifetimes of 0.35
    // to 0.6 s the system runs 0.6 s.
    particles.duration = def.duration > 0.0f ? def.duration : def.lifetime.max;
    particles.looping = false;
    particles.startLifetime = def.lifetime;
    particles.startSpeed = def.speed;
    particles.startSize = def.size;
    particles.startColor = engine::ColorRange::Between(def.from, def.to);
    // With no steady emission, the whole count comes from the single burst at time zero.
    particles.rateOverTime = 0.0f;
    particles.bursts = {{0.0f, def.count}};
    particles.shape = {engine::ParticleShapeKind::Circle, def.radius};
    particles.sprite = def.sprite;
    particles.sortingOrder = def.sortingOrder;
    return particles;
}

engine::GameObject* MakePooledBurst(const std::string& name, const PooledBurstDef& def) {
    engine::GameObject* burst = engine::GameObject::Create(name);
    // The return time below adds 0.1 s to the longest life, so the default 0.6 s puff is kept for
    // 0.7 s.
    burst->AddComponent<engine::ParticleSystem>(BurstParticles(def));
    // Back to its pool once the last particle has faded.
    burst->AddComponent<shell::PooledEffect>()->lifetime = def.lifetime.max + 0.1f;
    return burst;
}

engine::ParticleSystemDef SpreadBurst(const std::string& sprite, engine::Color from, engine::Color to,
                                      int count, float speed, float size, engine::FloatRange lifetime,
                                      float duration) {
    // A speed of 5 and a size of 0.4 give speeds from 2 to 5 and sizes from 0.2 to 0.4.
    return BurstParticles({.sprite = sprite,
                           .count = count,
                           .lifetime = lifetime,
                           .speed = engine::FloatRange::Between(speed * 0.4f, speed),
                           .size = engine::FloatRange::Between(size * 0.5f, size),
                           .from = from,
                           .to = to,
                           .sortingOrder = 25,
                           .duration = duration});
}

engine::Drawing PuffDrawing() {
    using engine::Color;
    using engine::Shape;
    return engine::Drawing{{Shape::Circle({-0.12f, 0.0f}, 0.18f, Color::White()),
                            Shape::Circle({0.1f, 0.06f}, 0.2f, Color::White()),
                            Shape::Circle({0.0f, -0.1f}, 0.16f, Color::White())}};
}

}  // namespace minigames
