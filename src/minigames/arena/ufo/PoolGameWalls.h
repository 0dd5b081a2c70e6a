#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames {

class PoolGameController;

// An arena wall: a UFO that touches it is recorded (it spoils achievement 41), and the wall
// flashes white with a clank, at most once per flash (0.2 s).
class PoolGameWalls : public engine::Component {
public:
    engine::Ref<PoolGameController> Controller;
    engine::Ref<engine::SpriteRenderer> MySprite;
    engine::Color FirstColor = engine::Color::White();
    engine::Color SecondColor = engine::Color::White();
    bool isAnimation = false;
    engine::Ref<engine::AudioSource> MySource;
    engine::AudioClipPtr Sound1;
    engine::AudioClipPtr Sound2;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void PlayAnim();

private:
    engine::Routine ReadColours();
    engine::Routine Flash();
};

}  // namespace minigames
