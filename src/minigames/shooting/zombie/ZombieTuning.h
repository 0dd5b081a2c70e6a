#pragma once

namespace minigames {

// Every number that tunes the zombie round, in one place.
struct ZombieTuning {
    float startGameDelay = 1.5f;
    // The holes: the first soon after the start, then nine more at a steady beat.
    float firstHoleAfter = 0.85f;
    float secondHoleAfter = 7.5f;  // after the first
    float holeEvery = 5.5f;
    int laterHoles = 9;
    float zombieAfter = 0.55f;    // a hole lets its zombie out this long after it opens
    float holeCloseAfter = 1.5f;  // and closes this much later
    float holeGoneAfter = 1.0f;   // and is gone this much later still
    // Zombies.
    float groanAfter = 0.15f;
    float wakeAfter = 0.35f;  // after the groan: a zombie catches nobody in its first 0.5 s
    float groanVolume = 0.15f;
    float catchVolume = 0.5f;
    float growRate = 2.0f;
    float botForceLow = 3.3f, botForceHigh = 3.8f;
    float botTurnRate = 5.0f;
    float personZombieSpeed = 3.4f;
    float zombieDrag = 1.4f;
    // The figures.
    float moveSpeed = 3.2f;
    float botSpeed = 3.0f;
    float botPanic = 3.0f;  // a bot runs from a zombie nearer than this
    float turnRate = 10.0f;
    float stepEvery = 0.25f;
    // The vacuum: it blows zombies back a little, never enough to stop them.
    float vacuumForce = 1.6f;
    float vacuumRadius = 1.8f;
    int rampEvery = 5;  // frames between two steps of the vacuum's sound ramp
    float rampVolume = 0.002f, rampPitch = 0.015f, rampTop = 0.01f;
    float restPitch = 0.5f;
    // Achievement 36: Red caught this many times in rounds played alone.
    int achievementCatches = 100;
};

inline constexpr ZombieTuning kZombie{};

}  // namespace minigames
