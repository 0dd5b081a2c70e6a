#pragma once

namespace minigames {

// Every number that tunes the two bumper-car rounds, in one place.
struct BumperTuning {
    // The square arena: the goal lines lie on its sides, the cars just inside them.
    float halfSize = 4.3f;
    float carInset = 0.45f;   // from the goal line to the middle of a car's track
    float trackEnd = 2.35f;   // a track runs from -trackEnd to +trackEnd: the car just reaches the corners
    float cornerSize = 1.2f;  // the blocks that fill the four corners beyond the tracks
    float carLength = 1.5f;
    float carWidth = 0.42f;
    float carSpeed = 5.0f;   // units per second, people and bots alike
    float carLean = 4.0f;    // degrees the body leans into its way of travel
    float botSense = 12.0f;  // how far a bot sees balls
    // Lives and points.
    int lives = 5;
    int winPoints = 5;
    float lightLongestRound = 180.0f;
    // The ball schedule.
    float firstBallTimer = 1.5f;  // the timer's value at the start: the first ball 0.8 s into play
    float ballEvery = 2.3f;
    int ballsInPlay = 4;  // at most this many counted
    float ballRadius = 0.22f;
    float metalSpeed = 4.0f;
    float lightSpeed = 4.5f;
    float metalCarBoost = 1.5f;  // a slow metal ball hit by a car leaves this much faster
    float metalBoostBelow = 5.0f;
    float lightCarBoost = 1.1f;
    float spawnLayerFor = 1.5f;  // seconds a new metal ball passes other balls (light: 1 s)
    float lightSpawnLayerFor = 1.0f;
    float leaveAfterGoal = 2.5f;
    float lightFlash = 0.25f;
    float discTurn = 37.0f;  // degrees per second of the launchers' disc
    float eliminationShake = 0.25f;
};

inline constexpr BumperTuning kBumper{};

}  // namespace minigames
