#pragma once

namespace minigames {

// Every number that tunes the western duel, in one place.
struct WestTuning {
    // Gunslingers.
    // Degrees a second round the arena's centre, a little different for each seat, so that
    // figures walking the same way still close in on each other.
    float walkSpeed[4] = {30.0f, 36.0f, 27.0f, 41.0f};
    float circleRadius = 3.1f;  // where every figure walks
    float stepEvery = 0.25f;    // seconds between footstep sounds
    int magazine = 5;           // volleys before the reload
    float refillAfter = 2.0f;   // seconds after the magazine ran empty
    float flashFor = 0.05f;     // the muzzle flash
    // Bots: the first look after 1.5-2.5 s, later looks every botWaitMin-botWaitMax seconds.
    float firstLookMin = 1.5f;
    float firstLookMax = 2.5f;
    float botWaitMin = 0.3f;
    float botWaitMax = 0.8f;
    float sideRayDegrees = 10.0f;  // the two slanted sight rays
    float figureRadius = 0.52f;
    float pistolSpread = 3.0f;  // degrees each pistol points outward
    // Bullets.
    float bulletSpeed = 60.0f;  // the launch impulse on a body of mass 1
    float bulletLifetime = 3.0f;
    // How long a bot round can last before someone is sure to be out.
    float longestRound = 300.0f;
};

inline constexpr WestTuning kWest{};

}  // namespace minigames
