#pragma once

namespace minigames {

// Every number that tunes the basketball round, in one place.
struct BasketballTuning {
    float roundLength = 85.0f;
    // Players.
    float walkSpeed = 3.4f;  // a person's walk; a bot chases at 0.7-0.8 of it
    float botRoamSpeed = 2.6f;
    float botSightRadius = 16.0f;  // bots see every ball on the court
    float pushBack = 3.0f;
    float stepEvery = 0.25f;
    float throwDelay = 0.12f;  // from letting go to the ball leaving the hands
    float botHoldMin = 1.0f;   // a bot roams with the ball this long before it aims
    float botHoldMax = 3.7f;
    float botAim = 0.1f;  // standing still facing the hoop (0.2 on the second court)
    float botAimLevel2 = 0.2f;
    float botRest = 0.5f;     // after its own throw a bot ignores the balls
    float spotReach = 0.45f;  // a bot is at its shooting spot
    float stealGuard = 0.3f;  // a freshly shown carried ball cannot be taken
    float stolenColliderBack = 1.3f;
    float dribbleEvery = 0.6666f;
    // Balls.
    float throwImpulse = 2.6f;
    float landingPush = 1.2f;
    float scoreDrift = 0.4f;  // units per frame toward the hoop's centre while dropping in
    // The second court's point layers.
    float firstLayerAfter = 2.0f;
    float layerGap = 0.15f;
    float layerMin = 8.0f;
    float layerMax = 10.0f;
    // Parked cars: the first alarm after 2-4 hits, each later one after 4-9.
    int firstAlarmMin = 2, firstAlarmMax = 4;
    int nextAlarmMin = 4, nextAlarmMax = 9;
};

inline constexpr BasketballTuning kBasketball{};

}  // namespace minigames
