#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"

namespace minigames {

// A pistol bullet: one push along its right axis, gone after Lifetime. It kills any figure it
// touches (its shooter's too), breaks cover tagged "Ground" and stops at scenery tagged "Finish",
// where one bullet of each volley ricochets audibly. It flies through anything else.
class PistolBooletScript : public engine::Component {
public:
    float ForcePower = 0.0f;
    float Lifetime = 3.0f;
    bool IsSoundBoolet = false;
    engine::Template HitEffect;
    engine::Template WestSmoke;
    std::vector<engine::AudioClipPtr> Ricks;  // the ricochet sounds, one drawn per ricochet

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool spent_ = false;
};

}  // namespace minigames
