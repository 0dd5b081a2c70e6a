#pragma once

namespace minigames {

// Every number that tunes the hammer round, in one place.
struct HammerTuning {
    float roundLength = 60.0f;
    // Players.
    float moveSpeed = 3.4f;       // a person's walk; a bot chases at 0.7-0.8 of it
    float botRoamSpeed = 2.4f;    // a bot's top speed while it roams
    float botSightRadius = 6.5f;  // how far a bot sees mushrooms and players
    float botChaseWait = 0.55f;   // after a blow, a bot waits this long before it chases again
    float botReach = 1.1f;        // a bot strikes at once inside this distance
    float stepEvery = 0.25f;
    float turnRate = 10.0f;     // a person's turn toward the stick, per second
    float blowDelay = 0.33f;    // from the start of a swing to the moment it lands
    float blowContact = 0.25f;  // how long the landed hammer head touches things
    float blowRecovery = 0.3f;  // then the swing is over: 0.88 s in all
    float dazeLength = 2.0f;
    float figureScale = 1.0f;  // the figure's drawing, restored after a daze
    // Mushrooms.
    int plainPoints = 5;
    int goldPoints = 10;
    int goldFromDraw = 70;         // a draw in 1-100 at or above this makes a gold one (31 %)
    float firstSpawnDelay = 0.2f;  // after the spawner switches on
    float firstWaveMin = 0.05f, firstWaveMax = 0.3f;
    float waveMin = 0.3f, waveMax = 1.0f;
    // Achievement 8: a person alone scores this many as Red.
    int achievementPoints = 150;
};

inline constexpr HammerTuning kHammer{};

}  // namespace minigames
