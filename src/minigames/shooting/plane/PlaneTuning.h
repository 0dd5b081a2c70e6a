#pragma once

namespace minigames {

// Every number that tunes the plane game, in one place.
struct PlaneTuning {
    float roundLength = 60.0f;
    // The seats' planes.
    float flySpeed = 3.0f;    // a person's plane at full stick, units a second
    float botSpeed = 2.8f;    // a bot plane's top speed
    float reloadTime = 0.2f;  // at most five bullets a second
    float bulletSpeed = 11.0f;
    float pitchPerSpeed = 0.12f;  // the engine rises this much per unit a second of speed
    float highestPitch = 1.5f;
    float pitchEase = 2.0f;  // how fast the engine's pitch follows, per second
    // Bullets and target planes beyond these go back to their pools.
    float outOfSightX = 12.0f;
    float outOfSightY = 7.0f;
    // Target planes.
    float health = 100.0f;
    float damagePerHit = 10.0f;
    float damageGap = 0.06f;  // hits closer together do no damage
    float flashFor = 0.05f;
    float sizeMin = 0.4f, sizeMax = 0.5f;
    float speedMin = 2.5f, speedMax = 3.5f;
    float spawnWaitMin = 0.3f, spawnWaitMax = 1.5f;
    int wreckChance = 79;  // of 100: a falling wreck, else an explosion
    float wreckFalls = 1.9f;
    // Hazards: waves of balloons that stop bullets.
    int hazardsPerWave = 3;
    float hazardStartWait = 4.0f;
    float hazardWaveWait = 6.0f;
    float hazardLifetime = 12.0f;
};

inline constexpr PlaneTuning kPlane{};

}  // namespace minigames
