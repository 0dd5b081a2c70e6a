#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class SoccerPlayer;

// The ball a player carries (a child in front of it, shown while it has the ball), or the one a
// goalkeeper holds. It carries the tackle rule: once it has been shown for a second, an opponent
// running into it takes it (a bot always; a person who has moved in 69 of 99 tries, else the ball
// flies loose), and a keeper catches it.
class MySoccerBallScript : public engine::Component {
public:
    float LiveTime = 0.0f;
    int TeamId = 0;  // the carrier's team; 0 on a keeper's ball
    bool IsGoalkeeperBall = false;
    bool IsNotDestroy = false;  // a hand-over is under way
    float Speed = 2.5f;         // the carrier's speed, for the spin
    engine::Ref<engine::Animation> Anim;
    engine::Ref<::minigames::SoccerPlayer> SoccerPlayer;

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    virtual const char* SpinClip() const { return "MyBallAnimation"; }
    // Hands the ball to `taker`, once; false when it is not to be had.
    bool HandOver(::minigames::SoccerPlayer& taker, bool steal);
};

// The second pitch's carried ball: it passes to any figure whose pick-up trigger it enters from
// half a second after it was taken.
class MySoccerBall2 : public MySoccerBallScript {
public:
    void OnCollisionEnter2D(const engine::Collision2D&) override {}
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    const char* SpinClip() const override { return "MyBallLevel2Animation"; }
};

}  // namespace minigames
