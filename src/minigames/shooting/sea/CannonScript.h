#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace shell {
class GameObjectSens;
}

namespace minigames {

// A shore cannon of the survivor bay. It turns toward the nearest ship while its timer runs;
// in the last second the fuse burns, and once the timer is out and a ship is in sight it fires
// 0.5 s later: a shell or, as likely, a shell that leaves a mine. Without a ship in sight it
// waits, timer out, fuse unlit.
class CannonScript : public engine::Component {
public:
    bool IsSMove = false;
    float ShootTimer = 0.0f;
    bool IsReady = false;
    bool IsActive = false;
    engine::ObjectRef Dinamite;
    engine::Template CannonBall;
    engine::Template CannonMine;
    engine::ObjectRef Balltransform;
    engine::AudioClipPtr ShootSound1, ShootSound2;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::ObjectRef Puck;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::AudioSource> Source;

    void Start() override;
    void Update() override;

    void Shoot();

private:
    void Sensors(float dt);
};

}  // namespace minigames
