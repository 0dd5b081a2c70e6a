#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/pools/IPolledObject.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

class SoccerGameController;

// The free ball rolling on the pitch: the one put on the centre spot, or a kicked one from the
// pool (which flies off along its up axis). It scores in a goal and is picked up by the first
// player without a ball that it touches, or caught by a keeper.
class BallScript : public engine::Component, public shell::IPolledObject {
public:
    bool IsNotDestroy = false;  // taken already: further contacts are ignored
    bool IsField = false;       // handed out without a kick
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animation> Anim;
    float ForcePower = 5.0f;
    engine::Ref<::minigames::SoccerGameController> SoccerGameController;
    engine::Ref<shell::ObjectPoller> objectPooler;

    void Start() override;
    void Update() override;
    void OnObjectSpawn() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    // Leaves play: taken, or in a goal.
    void Gone();
};

// The second pitch's free ball: players take it through their pick-up triggers; keepers only
// block it.
class BallScriptLevel2 : public BallScript {
public:
    void Update() override {}
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D&) override {}
};

}  // namespace minigames
