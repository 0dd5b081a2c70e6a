#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/arena/sumo/SumoTuning.h"

namespace engine {
struct Collision2D;
}

namespace minigames {

// The ring's turning centre piece: it turns one way or the other at Speed degrees per second and,
// while IsStart is set, punches with one of its gloves every 2.2 s; the first player a punch meets
// hears it land.
class CenterScript : public engine::Component {
public:
    float Speed = kSumo.centreSpin;
    float CurSpeed = 0.0f;
    bool IsStart = false;
    float timer = 0.0f;
    std::vector<engine::Ref<engine::Animation>> BoxHand;
    int RandomPosition = 0;
    engine::AudioClipPtr KickSound1, KickSound2;
    engine::Ref<engine::AudioSource> Source;
    bool NeedSound = false;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace minigames
