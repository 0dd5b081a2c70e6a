#pragma once

#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class Transform;
}

namespace minigames {

class BoatGameController;

// One boat of the race. Every press of the seat's button is one paddle stroke, an impulse along
// the boat's up axis, at most one per 0.51 s (a press in between is lost); a bot strokes on timers
// of its own. Each frame the boat writes its distance left to the finish line into the race.
class BoatPlayer : public engine::Component {
public:
    int MyId = 0;
    bool IsAiPlayer = false;
    bool IsMove = false;
    float Speed = 1.3f;
    bool IsCanSwim = true;
    float ButtonTimer = 0.0f;
    bool IfPlayerMove = false;
    engine::Transform* FinishLine = nullptr;
    float MyDistance = 0.0f;
    float AiTimer = 0.0f;
    float AiNeedTimer = 0.0f;
    int Strokes = 0;
    std::array<engine::AudioClipPtr, 2> BoatSound;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<BoatGameController> Race;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void PlayerButton();
    void AIPlayerButton();

private:
    void Stroke();
};

}  // namespace minigames
