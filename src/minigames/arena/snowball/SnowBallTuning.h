#pragma once

#include <glm/glm.hpp>

namespace minigames {

// Every number that tunes the snowball round, in one place.
struct SnowBallTuning {
    // Players.
    float moveSpeed = 1.5f;     // walking without a ball, and after every launch
    float slowestSpeed = 1.0f;  // with the biggest ball
    float speedLossPerStep = 0.008f;
    float firstBallAfter = 1.0f;  // walking time before a ball, at the start and after a knock-down
    float nextBallAfter = 2.0f;   // after every launch
    float startPower = 2.2f;      // the push of a fresh ball
    float mostPower = 5.0f;
    float powerPerStep = 0.05f;
    float growRate = 0.5f;  // the share of the way to the biggest ball, per second
    float startScale = 0.2f;
    float maxScale = 0.6f;
    float launchScale = 1.7f;     // the flying ball against the carried one
    float throwBackFor = 0.08f;   // a hit pushes this long
    float knockDownBelow = 2.0f;  // then, slower than this, the player is knocked down
    float stepEvery = 0.35f;
    float turnRate = 10.0f;  // a person's turn toward the stick, per second
    float botTurnRate = 5.0f;
    float releaseSpeedAfter = 0.5f;  // a lost ball slows its carrier this long
    // Bots.
    float botSightRadius = 6.0f;
    float botWaitMin = 0.5f, botFirstWaitMax = 1.5f, botWaitMax = 1.7f;
    float botAimFor = 1.0f;
    float roamPointReach = 0.3f;
    // Balls and the falling figure.
    float ballSpeed = 6.0f;        // a launched ball's flight, units per second
    float groundedSpeedUp = 1.3f;  // a ball that touched the edge rolls on faster
    float groundedLife = 2.0f;
    float shrinkPerFrame = 0.001f;
    float fallLife = 2.0f;
    float fallSoundVolume = 0.3f;
    float longestRound = 150.0f;  // game seconds in which a bot round always ends
};

inline constexpr SnowBallTuning kSnowBall{};

}  // namespace minigames
