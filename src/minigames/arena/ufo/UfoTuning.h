#pragma once

namespace minigames {

// Every number that tunes the UFO arena, in one place.
struct UfoTuning {
    // UFOs.
    float thrust = 5.0f;  // the force added each physics step
    float mass = 1.0f;
    float drag = 0.8f;        // so a UFO at full thrust glides at about 6 units per second
    float turnRate = 4.0f;    // the turn blend per second toward the stick or the target
    int hearts = 5;           // the icons of a UFO; it survives hearts - 1 hits
    float hitGuard = 0.2f;    // seconds in which further hits do not count
    float ringShake = 0.25f;  // the camera shake when a UFO explodes
    float botWaitLow = 0.5f;  // before a bot's first chase
    float botWaitHigh = 1.5f;
    float botSight = 12.0f;
    float botRoamSpeed = 3.0f;
    // The engine sound.
    float minPitch = 0.7f;
    float maxPitch = 3.0f;
    float speedPerPitch = 3.5f;  // units per second that add one to the pitch
    float pitchFall = 2.5f;      // per second after the UFO stops
    float restVolume = 0.1f;
    float movingVolume = 0.3f;
    float lightSpin = 100.0f;  // degrees per second of the UFO's light
    // The traps.
    float firstHazard = 2.0f;   // all off this long after the scene starts
    float hazardLength = 5.0f;  // a group stays on this long
    float pauseLow = 0.1f;      // all off between two groups
    float pauseHigh = 0.5f;
    float armDelay = 0.15f;  // a trap hurts this long after its group switches on
    // The walls.
    float wallFlashWait = 0.05f;
    float wallFlashLength = 0.15f;
    // The hit flash of a UFO's ring: five steps of 0.1 s, shown and hidden in turn.
    float ringFlashStep = 0.1f;
};

inline constexpr UfoTuning kUfo{};

}  // namespace minigames
