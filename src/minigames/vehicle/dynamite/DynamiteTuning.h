#pragma once

namespace minigames {

// Every number that tunes the dynamite throw.
struct DynamiteTuning {
    float fuse = 10.0f;
    float nextDynamiteAfter = 1.0f;  // after an explosion
    float fusePitch = 1.1f;          // the fuse's first tick; each tick is a little higher
    float tickEvery = 0.3f;
    float tickPitchStep = 0.05f;
    float listRefreshAfter = 0.1f;  // the throwers forget a player who is out
    // A throw: the wind-up, then the dynamite flies.
    float prepareAfter = 0.1f;
    float dropAfter = 0.2f;
    float flightSpeed = 9.0f;  // units per second
    float lookBackFor = 0.5f;  // the target turns to the thrower this long
    float bodyTurn = 0.3f;     // per frame toward the target
    float headTurn = 0.65f;
    float bodyReturn = 0.35f;  // per frame back to the start
    float headReturn = 0.55f;
    // Bots: the holding time before the first throw, and before every later one.
    float firstThrowLow = 0.15f;
    float firstThrowHigh = 3.0f;
    float throwLow = 0.1f;
    float throwHigh = 1.5f;
    // The end: the scene's own buttons in a quick game, otherwise the next scene.
    float buttonsAfter = 2.0f;
    float nextSceneAfter = 3.0f;
};

inline constexpr DynamiteTuning kDynamite{};

}  // namespace minigames
