#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/ParticleSystemDef.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleStop {
    StopEmitting,         // live particles live out their lifetime
    StopEmittingAndClear  // they go at once
};

// An emitter with its own deterministic simulation, stepped by the scaled frame time (a paused
// game freezes it). Switching its object off stops it and clears its particles; switching it on
// plays it again when it plays on awake.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        glm::vec2 position{0.0f};  // in the simulation space
        glm::vec2 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color{};
    };

    explicit ParticleSystem(ParticleSystemDef def = {});

    // The settings as they stand, sorting included. SetDef keeps the live particles.
    ParticleSystemDef Def() const;
    void SetDef(ParticleSystemDef def);
    void SetEmissionEnabled(bool enabled) { def_.emissionEnabled = enabled; }
    bool EmissionEnabled() const { return def_.emissionEnabled; }

    // Starts a cycle from its beginning, unless one is running.
    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    void Clear() { particles_.clear(); }
    // Emits at once, playing or not, as far as the particle limit allows.
    void Emit(int count);

    // Emitting: between Play and Stop, or the end of a cycle that does not loop.
    bool IsPlaying() const { return playing_; }
    // Emitting or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current cycle.
    // A particle's position on the world plane.
    glm::vec2 WorldPosition(const Particle& particle) const;

    void Advance(float deltaTime) override;
    void AppendTo(RenderList& list) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static ParticleSystemDef Checked(ParticleSystemDef def);
    void Restart();
    void RunEmission(float deltaTime);
    void EmitOne(const Affine2D& placement);
    float Random01();
    float Pick(const FloatRange& range) { return range.min + (range.max - range.min) * Random01(); }
    int SpriteIndex() const;

    ParticleSystemDef def_;
    std::vector<Particle> particles_;
    std::vector<bool> burstFired_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    double emitCarry_ = 0.0;  // double, so whole seconds of a rate give whole counts
    uint64_t random_ = 0;
    mutable int spriteIndex_ = 0;
    mutable uint64_t spriteVersion_ = 0;
};

}  // namespace engine
