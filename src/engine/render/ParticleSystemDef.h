#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

// A value drawn anew for each particle, min to max inclusive; equal ends make it a constant.
struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
    static FloatRange Constant(float value) { return {value, value}; }
    static FloatRange Between(float low, float high) { return {low, high}; }
};

// A colour for each particle, picked at random between the two ends (equal ends: a constant).
struct ColorRange {
    Color a = Color::White();
    Color b = Color::White();
    static ColorRange Constant(Color color) { return {color, color}; }
    static ColorRange Between(Color first, Color second) { return {first, second}; }
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

enum class ParticleShapeKind {
    Circle,  // a point in a disc of the radius, moving outward
    Sphere,  // a point in a ball of the radius seen from the front, moving outward in 3D
    Cone     // from a base of the radius' half-width across, along +y, spreading by the angle
};

enum class SimulationSpace {
    Local,  // particles move with their object
    World   // particles stay where they were emitted
};

struct ParticleShape {
    ParticleShapeKind kind = ParticleShapeKind::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // cone half-angle, degrees, 0-90
};

// Everything a particle system does, in the emitter's local units unless said otherwise.
struct ParticleSystemDef {
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // and each time its object is switched on again
    FloatRange startLifetime = FloatRange::Constant(5.0f);
    FloatRange startSpeed = FloatRange::Constant(5.0f);
    FloatRange startSize = FloatRange::Constant(1.0f);
    ColorRange startColor{};
    float gravityModifier = 0.0f;  // times the world's (0, -9.81)
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts{};
    ParticleShape shape{};
    glm::vec2 velocityOverLifetime{0.0f};  // added to every particle's own velocity
    SimulationSpace velocitySpace = SimulationSpace::Local;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    std::string sprite = "Circle";  // drawn for each particle, tinted by its colour
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    uint32_t seed = 0;  // 0: a seed of the scene's own sequence
};

}  // namespace engine
