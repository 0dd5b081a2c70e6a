#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "shell/pools/IPolledObject.h"

namespace minigames {

// A pooled target plane of one team colour (its tag). It flies toward the left; every hit
// 0.06 s or more after the last takes 10 of its 100 health and flashes it white. At 0 it comes
// down, mostly as a falling wreck, sometimes in a blast, and goes back to its pool.
class BigPlaneScript : public engine::Component, public shell::IPolledObject {
public:
    float Health = 100.0f;
    float Speed = 0.0f;
    float PlaneSize = 0.0f;
    float DamageTimer = 0.0f;
    engine::ObjectRef WhiteBody;
    engine::Template BigplaneDown;
    std::vector<engine::AudioClipPtr> HitSounds;
    engine::Ref<engine::AudioSource> Source;

    void OnEnable() override;
    void Update() override;
    void OnObjectSpawn() override;

    void Takedamage();
    void WhideBodyOff();

private:
    void ComeDown();
    bool sized_ = false;
};

}  // namespace minigames
