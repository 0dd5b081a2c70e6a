#pragma once

namespace minigames {

// Every number that tunes the gravity runner, in one place.
struct RunnerTuning {
    // The runner.
    float runSpeed = 4.5f;
    float dashFactor = 3.2f;
    float dashLength = 0.35f;
    float afterimageEvery = 0.015f;
    float afterimageLife = 0.25f;
    float gravity = 2.3f;     // a person's gravity scale
    float botGravity = 2.0f;  // a bot's
    float worldGravity = 9.81f;
    float halfWidth = 0.28f;
    float halfHeight = 0.43f;  // the low and high rays run just inside, clear of the ground
    // The bot's rays.
    float sensorLength = 1.5f;
    float sensorAhead = 0.4f;
    float sensorSide = -0.37f;
    float sensorDiagonal = 0.2f;
    float flipLock = 0.5f;
    float groundTwoLock = 0.15f;
    // The course.
    float cameraStartAhead = 2.5f;   // the camera starts this far ahead of the runners
    float cameraStopsBefore = 5.0f;  // and stops this far before the finish line
    float startCameraDelay = 1.7f;
    float backdropSpeed = 3.5f;  // the first backdrop layer's; each further one 0.5 slower
    float backdropStep = 0.5f;
    float endPanelDelay = 2.0f;
    float killMargin = 2.5f;  // beyond the floor and the ceiling, a fall is a fall
};

inline constexpr RunnerTuning kRunner{};

}  // namespace minigames
