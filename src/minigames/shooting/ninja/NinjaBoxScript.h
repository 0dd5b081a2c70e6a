#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "minigames/shooting/ninja/NinjaTuning.h"

namespace minigames {

class NinjaGameController;

// A cargo crate on the star deck: fighters take cover behind it, a laser blows it up
// (ChildScript), and one left standing goes in a puff of stars after LifeTime seconds.
class NinjaBoxScript : public engine::Component {
public:
    float LifeTime = kNinja.boxLife;
    engine::Template StarObject;
    engine::Ref<NinjaGameController> Controller;

    void Start() override;
    // The puff of stars where the crate stood, and the crate goes.
    void DestroyObject();
    // Something else takes the crate away: true the first time only, so a crate reported by
    // several blasts, or blasted as its time runs out, goes once.
    bool TakeAway();
    bool IsGone() const { return gone_; }

private:
    bool gone_ = false;
};

}  // namespace minigames
