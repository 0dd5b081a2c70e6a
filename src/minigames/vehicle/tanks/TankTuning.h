#pragma once

namespace minigames {

// Every number that tunes the tank rounds, in one place.
struct TankTuning {
    // The arena inside its outer wall, in world units around the origin.
    float arenaHalfWidth = 8.4f;
    float arenaHalfHeight = 4.4f;
    // The tank.
    float turnSpeed = 140.0f;  // degrees per second while the button is up
    float driveSpeed = 3.5f;   // units per second while it is held
    float driveAfter = 0.1f;   // a hold shorter than this only stops the turn
    int shells = 5;
    float reloadEvery = 1.5f;
    float bonusLength = 10.0f;
    float spawnShield = 3.0f;  // deathmatch: after each respawn
    float shrunkScale = 0.6f;
    float scalingRate = 0.05f;
    float tankLength = 0.9f;
    // Shells and shots.
    float shellSpeed = 8.0f;
    float laserSpeed = 14.0f;
    float turretShotSpeed = 6.0f;
    // Bots.
    float botNear = 1.0f;     // something this close ahead: stop driving
    float botFarFrom = 4.8f;  // a free run between these two: advance and fire
    float botFarTo = 8.5f;
    float botStandWait = 4.0f;  // the turn after spotting a tank on a flank
    // The bonus plane.
    float planeSpeed = 3.0f;
    float planeEveryFrom = 13.0f;
    float planeEveryTo = 18.0f;
    float boxLifeTime = 9.0f;
    // Wrecks and craters.
    float wreckFrom = 4.0f;
    float wreckTo = 6.5f;
    float craterFade = 0.001f;  // per frame towards clear
    // Modes.
    float deathmatchLength = 99.0f;
    float deathmatchRespawn = 1.5f;
    float flagRespawn = 7.0f;
    float trailTime = 5.0f;
    // Achievements: 21, three tanks by Red's shells alone; 30, fifteen deathmatch kills alone.
    int achievementKills = 3;
    int deathmatchAchievementKills = 15;
};

inline constexpr TankTuning kTanks{};

// Physics layers: one per seat (a seat's own shells pass it), and the layer of zones and
// triggers that bots' sensors look through.
inline constexpr int kTankLayers[4] = {16, 17, 21, 22};
inline constexpr int kTankZoneLayer = 13;
inline constexpr int kTankWallLayer = 12;

}  // namespace minigames
