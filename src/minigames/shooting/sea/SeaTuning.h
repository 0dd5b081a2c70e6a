#pragma once

namespace minigames {

// Every number that tunes the two sea battles, in one place.
struct SeaTuning {
    float roundLength = 60.0f;
    // Sling cannons.
    float aimEase = 10.0f;  // how fast a person's cannon follows the stick
    float botAimEase = 4.1f;
    float reloadAfter = 2.0f;
    float botDrawFrom = 5.5f;  // a bot draws when its ray meets something 5.5-7.5 away
    float botDrawTo = 7.5f;    // and fires once it is within 5.5
    float botSight = 9.0f;     // how far a bot cannon sees ships
    // Cannonballs.
    float ballImpulse = 14.0f;
    float ballDrag = 1.2f;  // it slows down and falls short at 3.5
    float ballFallsShortAt = 3.5f;
    float ballLifetime = 3.5f;
    // Target ships.
    float shipSpeed = 2.2f;
    float firstShipAfter = 1.0f;
    float shipWaitMin = 0.6f, shipWaitMax = 1.5f;  // each gap is two such waits
    // The survivor bay: seat ships.
    float shipForce = 5.0f;
    float shipSpeedCap = 3.0f;  // no push above this speed
    float shipTurnEase = 5.0f;
    float shipDrag = 1.5f;
    float botShipSpeed = 2.4f;
    float shipSoundEvery = 1.5f;
    // Shore cannons: the first shot after 4-7.5 s, the next 3.5-7.5 s later, 0.5 s after the fuse.
    float firstShotMin = 4.0f, firstShotMax = 7.5f;
    float nextShotMin = 3.5f, nextShotMax = 7.5f;
    float fuseShowsAt = 1.0f;
    float fuseBurns = 0.5f;
    float cannonSight = 14.0f;
    float shellPowerMin = 6.0f, shellPowerMax = 11.0f;
    float shellDrag = 1.0f;
    float shellLifetime = 3.5f;
    // Sea mines.
    float mineLifetime = 7.0f;
    float minePush = 0.25f;
    float mineSight = 3.5f;
    float mineDrag = 0.8f;
    float longestSurvivorRound = 240.0f;
    // Achievement 13: a person alone collects this many points over rounds.
    int achievementPoints = 150;
};

inline constexpr SeaTuning kSea{};

}  // namespace minigames
