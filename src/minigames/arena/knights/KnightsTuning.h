#pragma once

namespace minigames {

// Every number that tunes the knights round, in one place.
struct KnightsTuning {
    float roundLength = 65.0f;
    // Knights.
    float walkSpeed = 3.6f;       // a person's walk; a bot chases at 0.5-0.7 of it
    float botRoamSpeed = 2.6f;    // a bot's top speed while it roams
    float botSightRadius = 7.0f;  // how far a bot sees balloons and knights
    float botNearSight = 3.0f;    // looked over first: there is mostly a balloon this close
    float chargeAfter = 0.15f;    // walking this long, then letting go, charges
    float chargeLength = 0.2f;    // how long the lance is out
    float personChargeForce = 500.0f;
    float botChargeForce = 350.0f;
    float botChargeDistance = 0.4f;  // from the lance's tip to the target
    float dizzyLength = 2.5f;
    float stepEvery = 0.5f;  // seconds between footstep sounds
    // Balloons.
    int balloonsPerColour = 3;
    // The physics: walls far thicker than anything moves in a step, so no step needs sweeping, and
    // fewer solver passes than the default, which round figures bumping each other do not need.
    float wallThickness = 2.0f;
    int velocityPasses = 4;
    int positionPasses = 2;
    float balloonSpeed = 1.1f;
    float bonusBalloonSpeed = 1.6f;
    float bonusLength = 4.0f;      // every balloon in the taker's colour
    float bonusBlinkStep = 0.15f;  // the blinking back afterwards, six steps
    float firstBonusWait = 8.0f;   // the next waits are 2-9 s
    // Achievement 33: a person alone pops this many of their own balloons in one round.
    int achievementBalloons = 30;
};

inline constexpr KnightsTuning kKnights{};

}  // namespace minigames
