#pragma once

namespace minigames {

// Every number that tunes the snow round's stones and spawners.
struct SnowTuning {
    // The field's own spawner, from the start signal on.
    float fieldFirstWait = 0.3f;
    float fieldPauseLow = 0.7f;
    float fieldPauseHigh = 1.6f;
    // The spawner of a seat that is out.
    float seatFirstWait = 1.0f;
    float seatPauseLow = 1.4f;
    float seatPauseHigh = 2.6f;
    float spawnX = 7.0f;  // stones start at the right edge and roll left
    float spawnLow = -3.6f;
    float spawnHigh = 3.6f;
    float turnLow = 166.0f;  // a stone's heading, degrees: roughly left, spread over 26
    float turnHigh = 192.0f;
    // A rolling stone.
    float launchLow = 12.5f;
    float launchHigh = 16.0f;
    float sizeLow = 0.4f;
    float sizeHigh = 1.2f;
    float pitchLow = 0.5f;
    float pitchHigh = 0.85f;
    float stoneMass = 2.5f;
    float shrinkTo = 0.15f;  // at the far side, toward this scale by 0.15 a frame
    float shrinkFactor = 0.15f;
    float vanishAfter = 0.15f;
    float rollPerSpeed = 1.0f / 3.0f;  // the roll animation's speed per unit of speed
    // A pushed stone: its push every frame and the steering of the seat that launched it.
    float pushForce = 3.0f;
    float steerSpeed = 5.0f;
    // The bots' dodging.
    float dodgeSight = 4.5f;
    float dodgePanic = 3.5f;
    float longestRound = 150.0f;
};

inline constexpr SnowTuning kSnow{};

}  // namespace minigames
