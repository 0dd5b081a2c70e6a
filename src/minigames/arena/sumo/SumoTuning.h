#pragma once

namespace minigames {

// Every number that tunes the sumo round, in one place; each map's layout is in its data file.
struct SumoTuning {
    float thrust = 10.0f;       // the force of a held button, along the figure's up axis
    float spinSpeed = 200.0f;   // degrees per second while the button is up
    float shoveForce = 6.0f;    // the push a faster figure gives the one it rams (an impulse)
    float shoveAbove = 2.0f;    // a figure must be faster than this to shove
    float hazardForce = 5.0f;   // the bounce off a hazard (an impulse)
    float sensorLength = 1.5f;  // scales a bot's ray direction
    float figureScale = 1.0f;
    float fallingScale = 0.7f;
    float splashAfter = 0.15f;  // from leaving the ring to the splash
    float stepEvery = 0.25f;
    float linearDrag = 2.0f;
    float botChargeWaitMin = 0.4f, botChargeWaitMax = 1.3f;  // spinning at least this long
    float botChargeMin = 0.5f, botChargeMax = 1.2f;          // then charging this long
    // Achievement 39: a person alone whose Red lasts this long no longer counts its fall.
    float achievementGrace = 5.0f;
    // The centre piece.
    float centreSpin = 30.0f;
    float punchEvery = 2.2f;
    float longestRound = 150.0f;  // game seconds in which a bot round always ends
};

inline constexpr SumoTuning kSumo{};

}  // namespace minigames
