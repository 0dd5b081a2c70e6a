/*
 * Simulates particles and appends them to the render list. The definition passes through Checked
 * before it is stored, so the simulation can rely on its ranges. Advance ages and moves the living
 * particles, then RunEmission works through the emission cycle and adds new ones through Emit,
 * which therefore first move on the next step. Particles are stored in world or local units
 * depending on simulationSpace, and emission, motion and drawing each have to convert to match.
 * burstFired_ must hold one flag for each burst in def_.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

constexpr glm::vec2 kGravity{0.0f, -9.81f};
// Bounds the loop in RunEmission. With the shortest duration Checked accepts, 0.001, it still
// covers a step of about 10 seconds; time beyond that is dropped.
constexpr int kMaxCyclesPerStep = 10000;
constexpr int kParticleLimit = 100000;

// Spreads nearby seeds such as 1 and 2 into unrelated states. The mapping is one to one and the
// only input that gives 0 does not fit in 32 bits, so a 32-bit seed cannot produce the zero state
// in which Random01 would stay stuck.
uint64_t SplitMix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// One factor for a scale that may differ by axis: 2 by 8 gives sqrt(16) = 4. abs keeps mirrored
// placements, whose determinant is negative, out of the root.
float UniformScale(const Affine2D& placement) {
    return std::sqrt(std::abs(placement.Determinant()));
}

// Ends with min <= max and both at least lowest. With lowest 0, {-1, 2} is logged and becomes {0,
// 2}, while {3, 1} is swapped to {1, 3} without a log.
void CheckRange(FloatRange& range, float lowest, const char* what) {
    if (!std::isfinite(range.min) || !std::isfinite(range.max) || range.min < lowest || range.max < lowest) {
        Log::Error(std::string("particle ") + what + " range is not a number or too small; clamped");
        range.min = std::isfinite(range.min) ? std::max(range.min, lowest) : lowest;
        range.max = std::isfinite(range.max) ? std::max(range.max, lowest) : lowest;
    }
    if (range.min > range.max) {
        std::swap(range.min, range.max);
    }
}

float CheckedAtLeast(float value, float lowest, float fallback, const char* what) {
    // Negated so that NaN takes the fallback as well.
    if (!(std::isfinite(value) && value >= lowest)) {
        Log::Error(std::string("particle ") + what + " " + std::to_string(value) + " is out of range; " +
                   std::to_string(fallback) + " used");
        return fallback;
    }
    return value;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemDef def) : Renderer(def.sortingLayer, def.sortingOrder) {
    // Seed 0 asks the render system for one. The seed is read here, before def is moved from.
    const uint32_t seed = def.seed != 0 ? def.seed : System().NextSeed();
    random_ = SplitMix(seed);
    def_ = Checked(std::move(def));
    burstFired_.assign(def_.bursts.size(), false);
}

ParticleSystemDef ParticleSystem::Checked(ParticleSystemDef def) {
    // The duration is settled first because the bursts below are tested against it.
    def.duration = CheckedAtLeast(def.duration, 1e-3f, 5.0f, "duration");
    CheckRange(def.startLifetime, 0.0f, "lifetime");
    CheckRange(def.startSize, 0.0f, "size");
    CheckRange(def.startSpeed, -1e6f, "speed");
    def.gravityModifier = CheckedAtLeast(def.gravityModifier, -1e6f, 0.0f, "gravity modifier");
    def.rateOverTime = CheckedAtLeast(def.rateOverTime, 0.0f, 0.0f, "rate over time");
    def.shape.radius = CheckedAtLeast(def.shape.radius, 0.0f, 1.0f, "shape radius");
    // Below 0 or not finite gives 25 with a log; above 90 is cut to 90 silently.
    def.shape.angle = std::clamp(CheckedAtLeast(def.shape.angle, 0.0f, 25.0f, "cone angle"), 0.0f, 90.0f);
    if (!std::isfinite(def.velocityOverLifetime.x) || !std::isfinite(def.velocityOverLifetime.y)) {
        Log::Error("particle velocity over lifetime is not a number; 0 used");
        def.velocityOverLifetime = glm::vec2(0.0f);
    }
    if (def.maxParticles < 0 || def.maxParticles > kParticleLimit) {
        Log::Error("particle limit " + std::to_string(def.maxParticles) + " is outside 0-" +
                   std::to_string(kParticleLimit) + "; clamped");
        def.maxParticles = std::clamp(def.maxParticles, 0, kParticleLimit);
    }
    const float duration = def.duration;
    const auto bad =
        std::remove_if(def.bursts.begin(), def.bursts.end(), [duration](const ParticleBurst& burst) {
            return !(std::isfinite(burst.time) && burst.time >= 0.0f && burst.time <= duration) ||
                   burst.count < 0;
        });
    if (bad != def.bursts.end()) {
        Log::Error("particle bursts outside the cycle or with a negative count left out");
        def.bursts.erase(bad, def.bursts.end());
    }
    if (!def.startColor.a.IsValid() || !def.startColor.b.IsValid()) {
        Log::Error("particle colour outside 0-1; clamped");
    }
    def.startColor = {def.startColor.a.Clamped(), def.startColor.b.Clamped()};
    return def;
}

ParticleSystemDef ParticleSystem::Def() const {
    ParticleSystemDef def = def_;
    // The sorting values can be changed through the Renderer setters, so they are read back from
    // there and not from def_.
    def.sortingLayer = SortingLayer();
    def.sortingOrder = SortingOrder();
    return def;
}

void ParticleSystem::SetDef(ParticleSystemDef def) {
    SetSortingLayer(def.sortingLayer);
    SetSortingOrder(def.sortingOrder);
    // Compared before Checked can drop bursts; the size test after it catches those drops. With an
    // unchanged count the flags stay, so a change in mid-cycle does not fire bursts again. The
    // random state and the playing state are left as they are.
    const bool burstsChanged = def.bursts.size() != def_.bursts.size();
    def_ = Checked(std::move(def));
    if (burstsChanged || burstFired_.size() != def_.bursts.size()) {
        burstFired_.assign(def_.bursts.size(), false);
    }
    // Makes SpriteIndex resolve the sprite again, as long as the library's version is not 0.
    spriteVersion_ = 0;
}

void ParticleSystem::Restart() {
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0;
    std::fill(burstFired_.begin(), burstFired_.end(), false);
}

// Does nothing while already playing, so a repeated call cannot fire the bursts twice. After Stop
// it begins a new cycle and does not resume the old one.
void ParticleSystem::Play() {
    if (playing_) {
        return;
    }
    Restart();
    playing_ = true;
}

void ParticleSystem::Stop(ParticleStop how) {
    // Particles that are not cleared live on: Advance keeps moving them until their lifetime ends.
    playing_ = false;
    if (how == ParticleStop::StopEmittingAndClear) {
        particles_.clear();
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (def_.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(ParticleStop::StopEmittingAndClear);
}

// Advances an xorshift state and keeps the top 24 bits of the product. Divided by 2^24 they fit a
// float exactly, so the result can be 0 but stays below 1.
float ParticleSystem::Random01() {
    random_ ^= random_ >> 12;
    random_ ^= random_ << 25;
    random_ ^= random_ >> 27;
    return static_cast<float>((random_ * 2685821657736338717ull) >> 40) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) {
        return;
    }
    const Affine2D& placement = WorldPlacement();
    // With a limit of 100 and 95 alive, a count of 20 makes 5. If SetDef has lowered the limit
    // below the living count, room is negative and nothing is added.
    const int room = def_.maxParticles - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        EmitOne(placement);
    }
}

void ParticleSystem::EmitOne(const Affine2D& placement) {
    glm::vec2 position{0.0f};
    glm::vec2 direction{0.0f, 1.0f};
    const float radius = def_.shape.radius;
    switch (def_.shape.kind) {
        case ParticleShapeKind::Circle: {
            const float angle = 2.0f * glm::pi<float>() * Random01();
            direction = {std::cos(angle), std::sin(angle)};
            // The square root spreads points evenly over the area: a draw of 0.25 lands at half
            // the radius, and a quarter of the disc lies inside that.
            position = direction * (radius * std::sqrt(Random01()));
            break;
        }
        case ParticleShapeKind::Sphere: {
            glm::vec3 point{0.0f};
            // Draws points in a cube until one falls inside the ball, which about 52% do. After 16
            // misses the last point is used as it is.
            for (int tries = 0; tries < 16; ++tries) {
                point = glm::vec3(Random01(), Random01(), Random01()) * 2.0f - 1.0f;
                if (glm::dot(point, point) <= 1.0f) {
                    break;
                }
            }
            const float length = glm::length(point);
            // z is dropped after dividing by the 3D length, so particles heading towards or away
            // from the viewer move slower on the plane. A point at the centre has no direction and
            // goes up.
            direction = length > 1e-6f ? glm::vec2(point) / length : glm::vec2(0.0f, 1.0f);
            position = glm::vec2(point) * radius;
            break;
        }
        case ParticleShapeKind::Cone: {
            // Across the base from -radius to +radius; the edges lean out by the full angle.
            const float across = 2.0f * Random01() - 1.0f;
            const float lean = glm::radians(across * def_.shape.angle);
            position = {across * radius, 0.0f};
            direction = {std::sin(lean), std::cos(lean)};
            break;
        }
    }
    Particle particle;
    particle.lifetime = Pick(def_.startLifetime);
    const float speed = Pick(def_.startSpeed);
    particle.size = Pick(def_.startSize);
    particle.color = Color::Lerp(def_.startColor.a, def_.startColor.b, Random01());
    // Checked after the draws, so a particle dropped here uses up the random colour draw like any
    // other.
    if (particle.lifetime <= 0.0f) {
        return;
    }
    if (def_.simulationSpace == SimulationSpace::World) {
        // World particles take on the object's scale once, at birth. Dividing it out of the
        // direction keeps a uniform scale from changing their speed; a scale of 0 divides by 1
        // instead.
        const float scale = UniformScale(placement);
        position = placement.Apply(position);
        direction = placement.ApplyVector(direction) / (scale > 0.0f ? scale : 1.0f);
        particle.size *= scale;
    }
    particle.position = position;
    particle.velocity = direction * speed;
    particles_.push_back(particle);
}

void ParticleSystem::Advance(float deltaTime) {
    // Also turns away NaN, which would otherwise spread into every position.
    if (!(deltaTime > 0.0f)) {
        return;
    }
    const Affine2D& placement = WorldPlacement();
    const float scale = UniformScale(placement);
    const Affine2D toLocal = placement.Inverse();
    glm::vec2 gravity = kGravity * def_.gravityModifier;
    glm::vec2 drift = def_.velocityOverLifetime;
    if (def_.simulationSpace == SimulationSpace::World) {
        if (def_.velocitySpace == SimulationSpace::Local) {
            // Turns the drift with the object, with the overall scale divided out.
            drift = placement.ApplyVector(drift) / (scale > 0.0f ? scale : 1.0f);
        }
    } else {
        // Local particles are placed by the object when drawn, so world gravity goes through the
        // inverse first. At scale 2, -9.81 becomes -4.905 here and is doubled again on drawing.
        gravity = toLocal.ApplyVector(gravity);
        if (def_.velocitySpace == SimulationSpace::World) {
            drift = toLocal.ApplyVector(drift);
        }
    }
    size_t kept = 0;
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        if (particle.age >= particle.lifetime) {
            continue;
        }
        // Gravity builds up in the velocity; drift is added only to the movement, so it stays
        // constant over a particle's life.
        particle.velocity += gravity * deltaTime;
        particle.position += (particle.velocity + drift) * deltaTime;
        // Survivors move forward over the expired ones in order. kept cannot pass the particle
        // being read, so nothing unread is overwritten.
        particles_[kept++] = particle;
    }
    particles_.resize(kept);
    RunEmission(deltaTime);
}

void ParticleSystem::RunEmission(float deltaTime) {
    float remaining = deltaTime;
    // Splits the step at cycle ends: 2.5 seconds with a duration of 1 runs as 1, 1 and 0.5 when
    // looping.
    for (int cycles = 0; playing_ && remaining > 0.0f && cycles < kMaxCyclesPerStep; ++cycles) {
        const float step = std::min(remaining, def_.duration - cycleTime_);
        if (def_.emissionEnabled) {
            // Carries the fraction over: rate 10 for 0.25 seconds is 2.5, so 2 are emitted and 0.5
            // waits for the next step. Restart clears it at the end of a cycle.
            emitCarry_ += static_cast<double>(def_.rateOverTime) * step;
            const int due = static_cast<int>(emitCarry_);
            emitCarry_ -= due;
            Emit(due);
        }
        cycleTime_ += step;
        remaining -= step;
        // Runs after cycleTime_ has moved and before the cycle can restart, so a burst at time 0
        // fires in the first step and one at exactly the duration still fires.
        for (size_t i = 0; i < def_.bursts.size(); ++i) {
            if (!burstFired_[i] && def_.bursts[i].time <= cycleTime_) {
                // Marked even with emission disabled, so enabling it later in the cycle does not
                // release bursts that have passed.
                burstFired_[i] = true;
                if (def_.emissionEnabled) {
                    Emit(def_.bursts[i].count);
                }
            }
        }
        if (cycleTime_ >= def_.duration) {
            if (def_.looping) {
                Restart();
            } else {
                cycleTime_ = def_.duration;
                playing_ = false;
            }
        }
    }
}

glm::vec2 ParticleSystem::WorldPosition(const Particle& particle) const {
    return def_.simulationSpace == SimulationSpace::World ? particle.position
                                                          : WorldPlacement().Apply(particle.position);
}

int ParticleSystem::SpriteIndex() const {
    SpriteLibrary& library = System().Sprites();
    // Resolves the sprite again only when the library's version has changed, and otherwise reuses
    // the cached index.
    if (spriteVersion_ != library.Version()) {
        spriteIndex_ = library.Resolve(def_.sprite);
        spriteVersion_ = library.Version();
    }
    return spriteIndex_;
}

void ParticleSystem::AppendTo(RenderList& list) {
    if (particles_.empty()) {
        return;
    }
    RenderItem item = MakeItem(RenderItemKind::Particles);
    item.spriteIndex = SpriteIndex();
    item.drawing = &System().Sprites().Get(item.spriteIndex);
    // Read before the particles are added, so first and count mark this system's run in the shared
    // list.
    item.first = static_cast<uint32_t>(list.particles.size());
    item.count = static_cast<uint32_t>(particles_.size());
    const bool local = def_.simulationSpace == SimulationSpace::Local;
    const Affine2D& placement = WorldPlacement();
    // World particles were scaled in EmitOne, so only local ones are scaled here and no size is
    // scaled twice.
    const float scale = local ? UniformScale(placement) : 1.0f;
    for (const Particle& particle : particles_) {
        list.particles.push_back(
            RenderParticle{local ? placement.Apply(particle.position) : particle.position,
                           particle.size * scale, 0.0f, particle.color});
    }
    list.items.push_back(item);
}

}  // namespace engine
