#pragma once

namespace minigames {

// The numbers of the boat race.
struct BoatTuning {
    float strokeEvery = 0.51f;  // the shortest time between two strokes
    float botFirstFrom = 0.1f, botFirstTo = 0.95f;
    float botNextFrom = 0.52f, botNextTo = 1.0f;
    float notMoved = 500.0f;  // the distance of a boat that has not moved, or of an empty seat
    // With nobody stroking for this long the race is over: nobody can finish it.
    float idleAfter = 15.0f;
    float strokeVolume = 0.6f;
};

inline constexpr BoatTuning kBoat{};

inline constexpr float kBoatHalfWidth = 9.6f;
inline constexpr float kBoatHalfHeight = 5.4f;

}  // namespace minigames
