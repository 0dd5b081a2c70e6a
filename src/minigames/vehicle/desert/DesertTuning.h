#pragma once

namespace minigames {

// Every number that tunes the hot-potato round (and the figures the snow round borrows).
struct DesertTuning {
    // The dynamite.
    float firstDynamiteAfter = 0.5f;  // after the start signal's end
    float fuse = 10.5f;
    float nextDynamiteAfter = 1.0f;  // after an explosion
    float passableAfter = 1.0f;      // a new carrier cannot pass it on before this
    float tickEvery = 0.3f;          // fuse ticks, each a little higher
    float tickPitchStep = 0.05f;
    float fuseVolume = 0.4f;
    float shake = 0.25f;  // camera shake of an explosion
    // The figures.
    float walkSpeed = 3.4f;        // a person's walk and a carrying bot's chase
    float bumpPush = 3.0f;         // the push a figure takes when it bumps into another
    float stunLength = 2.0f;       // after running into an obstacle
    float stepEvery = 0.25f;       // seconds between footstep sounds
    float turnRate = 10.0f;        // a person turns toward the stick by this times the frame time
    float botRoamSpeed = 2.6f;     // a bot's top speed while it roams
    float botSightRadius = 20.0f;  // the whole ground: a bot always has someone in view
    float chaseSpeedLow = 0.95f;   // a carrying bot's chase speed, a fraction of walkSpeed
    float sensorLength = 0.35f;    // the bot's two side rays
    float sensorForward = 0.2f;    // the rays start this far ahead of the figure's centre
    float sensorSide = 0.2f;       // and the side rays this far to each side
    float sideRayAngle = 30.0f;    // degrees off straight ahead
    // Achievement 37: a person alone passes the dynamite this many times in one round.
    int achievementPasses = 10;
};

inline constexpr DesertTuning kDesert{};

}  // namespace minigames
