#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

class BomberFloor;

// One cell of a hazard group: it warns (the warning grows in, then pulses) and after its life
// time, and up to 0.2 s more, takes a blast from the "Explosion" pool at its place and is gone.
// While it warns, the bots count its tile as unsafe.
class HazardAnimationScript : public engine::Component {
public:
    float LifeTime = 0.0f;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<shell::ObjectPoller> objectPooler;
    engine::Ref<BomberFloor> Floor;

    void Awake() override;
    void OnDestroy() override;

    void StartHazard();
    void PlayLoop();
    void StartExplosion();

private:
    int tile_ = -1;
};

}  // namespace minigames
