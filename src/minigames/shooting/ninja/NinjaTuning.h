#pragma once

namespace minigames {

// Every number that tunes the ninja round.
struct NinjaTuning {
    float health = 100.0f;
    float moveSpeed = 40.0f;  // the push on a fighter's head: a full stick lifts it
    float gravity = -9.8f;    // switched on for the fighters at the start
    int velocityPasses = 3;   // of the physics solver each step
    int positionPasses = 1;
    float wallThickness = 2.0f;  // far more than a part moves in a step
    float hazardOnBody = 20.0f;  // a shuriken or laser on the torso or head
    float hazardOnLimb = 15.0f;
    float kick = 7.0f;   // a leg on anything but the torso
    float punch = 5.0f;  // an arm
    float partCooldown = 0.5f;
    float flash = 0.3f;
    int sparkPool = 12;  // hit sparks alive at once, more than the blows of a brawl
    float healthPack = 15.0f;
    float shurikenSpeed = 10.0f;
    float shurikenLife = 10.0f;
    float shurikenSpin = 10.0f;  // degrees, a fixed turn each frame
    // The bots.
    float wanderLow = -5.0f, wanderHigh = 5.0f;
    float firstWanderLow = 0.5f, firstWanderHigh = 1.5f;
    float wanderChangeLow = 1.0f, wanderChangeHigh = 2.0f;
    float sightRadius = 30.0f;  // the whole arena
    float nearSight = 4.0f;     // looked over first: a chase is mostly this close
    int senseEvery = 6;         // frames between a bot's looks round
    float chaseAbove = 1.2f;    // a bot aims this far above its target
    float chaseBreak = 0.5f;    // and breaks off for this long between chases
    // Ships.
    float shipEveryLow = 1.5f, shipEveryHigh = 4.0f;
    float shipSizeLow = 0.15f, shipSizeHigh = 1.25f;
    float shipSpeedLow = 8.0f, shipSpeedHigh = 13.0f;
    float volleyEvery = 0.4f;
    float laserSpeed = 25.0f;
    // Crates on the star deck.
    float boxLife = 20.0f;
    float boxSize = 0.7f;
    float viewHalfWidth = 12.0f;  // ships and bolts beyond these are gone
    float viewHalfHeight = 8.0f;
    // Achievements: 22 after twenty single-player wins, 35 for a win at exactly full health.
    int winsAchievement = 22;
    int winsForAchievement = 19;  // more than this many
    int fullHealthAchievement = 35;
};

inline constexpr NinjaTuning kNinja{};

}  // namespace minigames
