#pragma once

namespace minigames {

// Every number that tunes the magnet round, in one place.
struct MagnetTuning {
    float roundLength = 50.0f;
    // Items.
    int openingItems = 18;  // placed at the start, one per spawn point from the second on
    int waveBelow = 9;      // waves come only while this many items or fewer are on the field
    int waveWaitLow = 3;    // seconds between waves, a whole draw in [low, high]
    int waveWaitHigh = 7;
    int waveSizeLow = 5;  // items per wave, a whole draw in [low, high]
    int waveSizeHigh = 9;
    int goldFrom = 75;  // of a draw in [1, 100]: below it a ball, from it a gold ball ...
    int bombFrom = 88;  // ... and from here a bomb
    int ballPoints = 35;
    int goldPoints = 50;
    int bombPoints = -100;
    float shakeLength = 0.25f;  // the camera shake of a bomb in a goal
    float flyToMagnet = 11.0f;  // units per second
    float flyIntoGoal = 7.0f;
    float shrinkRate = 8.0f;   // the blend factor per second of the shrink into a goal
    float goalLinger = 0.5f;   // seconds in the goal before the item goes back to its pool
    float hitSoundGap = 2.0f;  // seconds loose before a wall contact sounds again
    // Players.
    float personSpeed = 3.4f;
    float botSpeedLow = 2.1f;  // a bot's speed, drawn when play begins
    float botSpeedHigh = 2.35f;
    float magnetAfter = 0.5f;  // a person's magnet works after walking this long
    float magnetRest = 0.5f;   // a bot's magnet is off this long after an item leaves it
    float stepEvery = 0.25f;
    float turnRate = 10.0f;   // a person's turn blend per second
    float botWaitLow = 1.0f;  // before a bot's first target
    float botWaitHigh = 2.5f;
    float botSight = 9.0f;
    float carryTurn = 0.05f;  // a bot's turn blend per step when carrying home
    float chaseTurn = 0.1f;   // ... when chasing an item or carrying a bomb
};

inline constexpr MagnetTuning kMagnet{};

}  // namespace minigames
