#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace progression {

class GiftController;

// The llama piñata of a daily-reward llama day: it swoops in along a fixed path, shakes at the
// first two taps and bursts at the third, and its presents come out of the gift logic.
class LlamaPositionScript : public engine::Component {
public:
    static constexpr int kTapsToBurst = 3;

    engine::Ref<GiftController> Gifts;
    int MyCount = 1;
    // The flight path, in the screen's canvas units.
    glm::vec2 StartPosition{0.0f};
    glm::vec2 DownPosition{0.0f};
    glm::vec2 UpPosition{0.0f};
    glm::vec2 DownPosition2{0.0f};
    glm::vec2 UpPosition2{0.0f};
    glm::vec2 NeedPosition{0.0f};
    int positionCount = 0;
    bool ReturnToStart = false;
    // Canvas units per frame on the first leg; the later legs are slower.
    float time = 40.0f;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr WooshSound;
    engine::AudioClipPtr HitSound;
    engine::AudioClipPtr BrokenSound;
    engine::AudioClipPtr OpeningSound;
    engine::ObjectRef LlamaGroup;
    engine::Template LlamaExplosion;
    engine::Template Confetti;
    engine::ObjectRef LlamaLight;
    engine::Template ConfettiDrop;
    engine::Template Particles;
    // The tap area: off until the llama has arrived.
    engine::Ref<engine::Button> BoxCollider;
    engine::Ref<engine::Animation> Anim;
    int HitNum = 0;

    void OnEnable() override;
    void Update() override;
    // A tap on the llama.
    void Tap();

    // The target and distance per frame of a leg (0-5).
    glm::vec2 LegTarget(int leg) const;
    float LegStep(int leg) const;

private:
    void Spawn(const engine::Template& effect);
    void DeactivateLight();
    void OpenBonus();
};

}  // namespace progression
