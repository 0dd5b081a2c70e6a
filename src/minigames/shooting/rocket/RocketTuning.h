#pragma once

namespace minigames {

// Every number that tunes the rocket round.
struct RocketTuning {
    // The figures.
    float health = 100.0f;
    float rocketDamage = 20.0f;  // a rocket or a spinning mummy
    float blastDamage = 35.0f;   // a TNT or nitro blast
    float healthPack = 5.0f;
    float walkSpeed = 3.2f;
    float turnRate = 10.0f;   // a person turns toward the stick by this times the frame time
    float stepEvery = 0.25f;  // seconds between footstep sounds
    float shotDelay = 0.12f;  // from the release of the stick to the launch
    float figureRadius = 0.36f;
    float heldRocketAhead = 0.58f;  // where a carried rocket sits (and a shot starts)
    // The bots.
    float botRoamSpeed = 2.6f;
    float botSightRadius = 20.0f;  // the whole arena: a bot with a rocket always has a target
    float botPickupSight = 9.0f;
    float findPlayerAfter = 0.55f;              // a bot with a rocket closes in on a figure after this long
    float lookAfter = 0.9f;                     // a bot without one goes for a pickup after this long
    float chaseLow = 0.5f, chaseHigh = 0.6f;    // the pace toward a figure, fractions of walkSpeed
    float pickupLow = 0.6f, pickupHigh = 0.7f;  // and toward a pickup
    float fireLow = 0.4f, fireHigh = 1.1f;      // from deciding to fire to the shot
    // The rocket.
    float rocketSpeed = 9.0f;  // the impulse on a body of mass 1
    float rocketLife = 2.5f;
    float rocketRadius = 0.13f;
    float shake = 0.25f;
    // The props.
    float tntFuse = 2.9f;
    float blastRadius = 1.7f;
    float blastLife = 0.25f;
    float mummySpeed = 3.0f;
    float mummyWake = 2.5f;  // from the hit to the spin
    float mummyRest = 2.0f;  // at the path's end before it sleeps again
    float mummyArrive = 1.8f;
    float growSize = 1.0f;
    // Achievements: 19 after five single-player wins in hat 18, 15 at the 25th mummy woken.
    int rocketAchievement = 19;
    int winsForRocketAchievement = 4;  // more than this many wins
    int rocketHat = 18;
    int mummyAchievement = 15;
    int wakesForMummyAchievement = 24;  // more than this many wakes
};

inline constexpr RocketTuning kRocket{};

}  // namespace minigames
