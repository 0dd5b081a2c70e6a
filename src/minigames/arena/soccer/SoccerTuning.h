#pragma once

namespace minigames {

// Every number that tunes the soccer round, in one place.
struct SoccerTuning {
    float roundLength = 90.0f;
    int goalsToWin = 3;
    float resetAfterGoal = 2.5f;  // the players back on their spots, a new ball
    float whistleAfterGoal = 2.7f;
    // Players.
    float stickForce = 5.0f;       // a person's force per unit of stick
    float pushBack = 3.0f;         // the force two figures push each other apart with
    float botSpeed = 2.4f;         // a bot's running speed (it chases at 0.75-0.85 of it)
    float botKickDistance = 5.0f;  // a bot kicks when this close to the post it aims at
    float botAimHeight = 1.0f;     // bots aim inside a post, one team-mate at each
    float botSightRadius = 14.0f;  // a bot sees the ball anywhere on the pitch
    float botRoamSpeed = 2.2f;
    float stepEvery = 0.25f;  // a person's footsteps (0.9 on the second pitch)
    float stepEveryLevel2 = 0.9f;
    int stealChance = 69;  // of 99: a person who has moved steals, else knocks the ball loose
    // Balls.
    float kickImpulse = 5.0f;
    float tackleGuard = 1.0f;    // a ball just picked up cannot be taken for this long
    float handOverGuard = 0.5f;  // on the second pitch: the ball passes on after this long
    float triggerBack = 0.5f;    // on the second pitch: the pick-up trigger returns after a kick
    // Goalkeepers.
    float keeperSpeed = 2.0f;
    float keeperReach = 0.35f;  // how far up and down the goal line a keeper slides
    float keeperSightRadius = 9.0f;
    float keeperHoldMin = 0.2f;
    float keeperHoldMax = 2.5f;
    // Achievement 17: a person alone whose team scores in the last 5 s.
    float lateGoalWindow = 5.0f;
};

inline constexpr SoccerTuning kSoccer{};

}  // namespace minigames
