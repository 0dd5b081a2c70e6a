#pragma once

#include <array>

namespace minigames {

// The numbers of the car race.
struct RaceTuning {
    int laps = 3;
    // Drive force by the seat's bought car, car 1 first; a bot adds botExtra.
    std::array<float, 18> speedByCar = {7.2f, 7.2f, 7.2f, 7.3f, 7.4f, 7.4f, 7.5f, 7.5f, 7.7f,
                                        7.7f, 7.2f, 7.2f, 7.2f, 7.3f, 7.5f, 7.5f, 7.6f, 7.7f};
    float defaultSpeed = 5.0f;
    float botExtra = 0.5f;
    float pushBelow = 3.0f;  // above this speed a car coasts
    float turnRate = 4.3f;   // share of the way to the stick's heading per second
    float carMass = 2.0f;
    float carDrag = 1.1f;
    // Boost: an impulse every physics step for about 0.2 s.
    float boostImpulse = 1.35f;
    float boostFor = 0.2f;
    // Bots.
    float sensorLength = 0.5f;
    float sensorAhead = 0.4f;
    float sensorAngle = 30.0f;
    float avoidWeight = 3.0f;
    float avoidTurnRate = 5.0f;
    float nodeRadius = 0.81f;
    float stuckBelow = 1.2f;
    float stuckFor = 2.5f;
    int stuckStepBack = 2;
    // A person's car that nobody has driven for this long stops holding up the race.
    float idleAfter = 15.0f;
    // Engine sound.
    float minPitch = 0.7f;
    float maxPitch = 3.0f;
    float gearTimer = 3.5f;
    float gearShiftAt = 1.7f;
    float pitchFall = 2.5f;
    float idleVolume = 0.05f;
    float driveVolume = 0.2f;
    float flashStep = 0.15f;
    int lapDisplayEvery = 20;  // frames between rewrites of the lap texts
};

inline constexpr RaceTuning kRace{};

inline constexpr int kCarModels = 18;

// Physics layers: cars on the road and on a bridge deck meet only their own kind; the zones
// (laps, boosts, tunnels, bridges) sit where the feeler rays do not look.
inline constexpr int kRaceRoadLayer = 0;
inline constexpr int kRaceDeckLayer = 29;
inline constexpr int kRaceEffectorLayer = 2;
inline constexpr int kRaceBarrierLayer = 8;
inline constexpr int kRaceDeckBarrierLayer = 9;

// The race's world: the screen at 1280x720 and more.
inline constexpr float kRaceHalfWidth = 9.6f;
inline constexpr float kRaceHalfHeight = 5.4f;

}  // namespace minigames
