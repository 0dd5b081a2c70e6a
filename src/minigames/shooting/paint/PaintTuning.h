#pragma once

namespace minigames {

// Every number that tunes the paint round, in one place.
struct PaintTuning {
    float roundLength = 60.0f;
    // The gun.
    int magazine = 5;          // balls in a full gun
    float reloadEvery = 1.3f;  // one ball back, while the gun holds four or fewer
    float launchImpulse = 9.5f;
    float botWaitLow = 0.5f;   // a bot's next attempt comes this many seconds after the last ...
    float botWaitHigh = 3.5f;  // ... up to this many
    // The zones: what a ball scores on each.
    int outerPoints = 10;   // "Track1"
    int middlePoints = 20;  // "Track2"
    int innerPoints = 30;   // "Track3"
    // Sorting of the splashes: hit splashes lie above miss splashes.
    int hitSplashOrder = -2;
    int missSplashOrder = -9;
    // The scene.
    float ballRadius = 0.16f;
    float ballMass = 1.0f;
    int poolPerSeat = 8;    // more than a gun's five, so a ball in flight is rarely taken back
    float gunSway = 38.0f;  // degrees either side of straight up
};

inline constexpr PaintTuning kPaint{};

}  // namespace minigames
