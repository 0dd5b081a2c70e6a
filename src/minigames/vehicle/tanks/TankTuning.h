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
    float botRayReach = 20.0f;  // the sensor rays' length, past the arena's diagonal
    // Bots with a goal (capture the flag, a quiet last-standing round).
    float botHuntAfter = 20.0f;     // last standing: this long without a tank destroyed, bots hunt
    float botSightRange = 6.5f;     // a tank further off is driven at, not taken aim at
    float botSightWidth = 0.16f;    // the half width of the line of fire that must be clear
    float botCarrierFights = 4.0f;  // capture the flag: the carrier turns on an enemy this near
    float botReturnWatch = 2.5f;    // ... and an enemy back within this many seconds is waited for
    float botAimSlack = 1.2f;       // degrees off the target at which it always fires
    float botAimMiss = 0.2f;        // ... or this far to the side of the target's middle
    float botHeadingSlack = 8.0f;   // degrees off the way at which it drives
    float botFireEvery = 0.7f;
    float botReplanEvery = 0.5f;
    float botReplanMoved = 0.5f;  // a goal that moved this far is planned for at once
    float botCornerReached = 0.3f;
    int botShortcutLook = 8;        // corners of the way ahead checked for a straight run past them
    float botShortcutWidth = 0.4f;  // the half width that run must have clear of walls
    float botStuckAfter = 0.6f;     // driving without moving this long: turn away
    float botBackOff = 0.5f;
    float botDodgeLookout = 4.0f;  // shells this near are watched
    float botDodgeWithin = 1.0f;   // ... and dodged when they arrive within this many seconds
    float botDodgeMiss = 0.6f;     // ... passing nearer than this
    float botDodgeAcross = 0.3f;   // facing this much away from the line of fire, it drives
    float botGridCell = 0.25f;
    float botClearance = 0.45f;
    float botProbeSide = 0.34f;  // the side rays ahead, just outside the hull's half width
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

// Physics layers: one per seat (a seat's own shells pass it), the layer of zones and
// triggers that bots' sensors look through, and that of things to pick up or drive onto (boxes,
// flags, bases), which the sensors look through too.
inline constexpr int kTankLayers[4] = {16, 17, 21, 22};
inline constexpr int kTankZoneLayer = 13;
inline constexpr int kTankPickupLayer = 14;
inline constexpr int kTankWallLayer = 12;

}  // namespace minigames
